// The state, list, budget and system windows as far as the framework needs
// them: they count themselves as open sub-windows (the main screen ignores
// the mouse meanwhile), close on a right click by their rule, and show their
// title. Their contents are built on top of these.
#pragma once

#include <memory>
#include <vector>

#include "ui/Window.h"

// Adds itself to SceneMng::openSubWindows for as long as it exists.
class SubWindow : public Window {
public:
    SubWindow();
    ~SubWindow() override;

protected:
    // Empties the window and gives it its background and centred title.
    void BuildFrame(const char* title, int image);
};

// A person page (人物情報). Pages live in the character-state controller,
// never in the window list.
class CharacterStateWindow : public SubWindow {
public:
    void SetCharacter(Character* c) override;
    void OnRightClick() override;
    const char* ClassName() const override { return "CharacterStateWindow"; }
    Character* character = nullptr;
};

class RegimentStateWindow : public SubWindow {
public:
    void SetRegiment(Regiment* r) override;
    void OnRightClick() override;
    const char* ClassName() const override { return "RegimentStateWindow"; }
    Regiment* regiment = nullptr;
};

class FamilyStateWindow : public SubWindow {
public:
    void Init() override;
    void OnRightClick() override;
    const char* ClassName() const override { return "FamilyStateWindow"; }
};

class DistributeBudgetWindow : public SubWindow {
public:
    void Init() override;
    void OnRightClick() override;
    const char* ClassName() const override { return "DistributeBudgetWindow"; }
};

// Holds game time while open.
class SystemWindow : public SubWindow {
public:
    SystemWindow();
    ~SystemWindow() override;
    void Init() override;
    void OnRightClick() override;
    const char* ClassName() const override { return "SystemWindow"; }
};

class RegimentListWindow : public SubWindow {
public:
    void Init() override;
    void OnRightClick() override;
    const char* ClassName() const override { return "RegimentListWindow"; }
};

// The tab frame around the open person pages: a close button and one tab per
// page on the left, the current page beside them. There is at most one, in
// the window list while any page is open.
class CharacterStateWindowControler : public Window {
public:
    static constexpr int kMaxPages = 9;

    CharacterStateWindowControler();
    ~CharacterStateWindowControler() override;

    // The open controller, null when no page is open.
    static CharacterStateWindowControler* Find();
    // Opens c's page: creates the controller when none is open, switches to
    // c's page when one is open already, and does nothing when nine are.
    static void OpenPage(Character* c);

    // Makes one of its pages the current page.
    void SetCurrentWindow(Window* page) override;
    void DrawObjects() override;
    void DrawHover() override;
    Object* FindHovered() override;
    // Over a widget, the usual click; elsewhere it closes the current page,
    // or itself when only one page is open.
    void OnRightClick() override;
    const char* ClassName() const override { return "CharacterStateWindowControler"; }

    // Takes a page handed over for closing; it goes at the next draw. False
    // when the window is not one of its pages.
    bool AdoptClosedPage(Window* page);

    struct Page {
        std::unique_ptr<CharacterStateWindow> window;
        Object* tab = nullptr;
    };
    std::vector<Page> pages;
    CharacterStateWindow* current = nullptr;

private:
    void BuildFrame();
    void LayOutColumn();
    void RemoveClosedPages();
    std::vector<Window*> closing_;
};

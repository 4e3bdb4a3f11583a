// The state pages, the game's detail windows: a person (人物情報), a
// regiment (連隊情報), the central government (中央政府), an area and the
// player's family (家族リスト). Each is a fixed upper part of texts and values
// and a scroll list of portraits, office holders or regiments. Person pages
// are tabs of one controller window, up to nine at a time.
//
// Values copied at opening time stay as they were; what is read through a
// pointer (an area's strategic advantage, stance and doctrine) is live.
#pragma once

#include <memory>
#include <vector>

#include "platform/Translate.h"
#include "screens/ScrollList.h"

class Character;
class Regiment;
class RegionOrgan;

// ---- the lists ---------------------------------------------------------------------

// A person's family and relations: 父親, 母親, 配偶者, 子供, then one
// section per relation level, 14 portraits to a row.
class CharacterStateScrollWindow : public ScrollWindowClass {
public:
    void Build(const Character& c);
    const char* ClassName() const override { return "CharacterStateScrollWindow"; }
};

// A regiment's officers by rank: 大佐, 中佐, 少佐, 大尉.
class RegimentStateScrollWindow : public ScrollWindowClass {
public:
    void Build(const Regiment& r);
    const char* ClassName() const override { return "RegimentStateScrollWindow"; }
};

// The three central offices, then the capital's people without post by role.
class CenterStateScrollWindow : public ScrollWindowClass {
public:
    void Build(Window* page);
    const char* ClassName() const override { return "CenterStateScrollWindow"; }
};

// An area's offices, officers by rank, people by role, its regiments at the
// front and in the rear, and the Demon King's regiments facing it.
class RegionStateScrollWindow : public ScrollWindowClass {
public:
    // Remembers the area for later rebuilds.
    void SetListRegion(RegionOrgan* area) override { area_ = area; }
    void Build(Window* page);
    const char* ClassName() const override { return "RegionStateScrollWindow"; }

private:
    RegionOrgan* area_ = nullptr;
};

// The player's children, one 94-pixel row each with portrait and values.
class FamilyListWindow : public ScrollWindowClass {
public:
    static constexpr int kRowHeight = 94;
    void Build();
    const char* ClassName() const override { return "FamilyListWindow"; }
};

// ---- the pages ---------------------------------------------------------------------

// A person page. Pages live in the controller, never in the window list; the
// controller draws their background.
class CharacterStateWindow : public HaveScrollWindow {
public:
    CharacterStateWindow();
    void SetCharacter(Character* c) override;
    const char* ClassName() const override { return "CharacterStateWindow"; }
    Character* character = nullptr;
};

class RegimentStateWindow : public HaveScrollWindow {
public:
    RegimentStateWindow();
    void SetRegiment(Regiment* r) override;
    const char* ClassName() const override { return "RegimentStateWindow"; }
    Regiment* regiment = nullptr;
};

class CenterStateWindow : public HaveScrollWindow {
public:
    CenterStateWindow();
    void Init() override;
    // Rebuilds the list; the values above keep the moment of opening.
    void Reflesh() override;
    const char* ClassName() const override { return "CenterStateWindow"; }
};

class SomeRegionStateWindow : public HaveScrollWindow {
public:
    SomeRegionStateWindow();
    void SetRegion(RegionOrgan* area) override;
    void Reflesh() override;
    const char* ClassName() const override { return "SomeRegionStateWindow"; }
    RegionOrgan* area = nullptr;
};

// The player's wife and children; a line saying so while there is nobody.
class FamilyStateWindow : public HaveScrollWindow {
public:
    static constexpr const char* kNoFamilyText = TrNoop("家族はまだいません");
    FamilyStateWindow();
    void Init() override;
    void Reflesh() override { Init(); }
    const char* ClassName() const override { return "FamilyStateWindow"; }
};

// ---- the person pages' controller ---------------------------------------------------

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
    // Lets the pages handed over for closing go.
    void UpdateObjects() override;
    void DrawObjects() override;
    void DrawHover() override;
    Object* FindHovered() override;
    // The wheel scrolls the current page's list.
    Window* HitTest() override;
    // Over a widget, the usual click; elsewhere it closes the current page,
    // or itself when only one page is open.
    void OnRightClick() override;
    const char* ClassName() const override { return "CharacterStateWindowControler"; }

    // Takes a page handed over for closing; it goes at the next frame's
    // update. False when the window is not one of its pages.
    bool AdoptClosedPage(Window* page);
    bool AdoptClosedWindow(Window* window) override { return AdoptClosedPage(window); }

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

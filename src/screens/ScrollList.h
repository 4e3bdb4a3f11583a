// Scroll lists: the vertical lists of rows inside the state pages (people by
// section, office holders, regiments). A list owns its rows; each row is a
// small window with its own widgets that shows, and takes the mouse, only
// while it lies wholly inside the list's visible band. The wheel moves the
// first row shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/SubWindows.h"

class Character;
class CharacterGraphObj;
class RegionOrgan;

// One row of a list. Rows are placed in screen coordinates; a row that the
// wheel has moved above the list gets y = -1 and so lies outside its band.
class SeparateWindow : public Window {
public:
    static constexpr int kHeight = 50;
    static constexpr int kIndent = 57;

    SeparateWindow(double x, int bandTop, double width, int bandHeight);

    void SetBand(int top, int height) override;
    // The section label at the row's top left, 14 point, white.
    void SetRowLabel(const std::string& label) override;
    int SetY(int y) override;
    // Inside its band: drawn, hovered and clicked.
    bool InBand() const;
    void DrawObjects() override;
    void DrawHover() override;
    Object* FindHovered() override;
    const char* ClassName() const override { return "SeparateWindow"; }

    int bandTop = 0;
    int bandHeight = 0;
};

// A list of rows. The rows are built by the page that owns the list (or by
// the list's own subclass) with the section helpers below, then laid out.
class ScrollWindowClass : public Window {
public:
    // Portraits per row in the ordinary sections, and in the relation and
    // family sections of the person pages.
    static constexpr int kPortraitsPerRow = 10;
    static constexpr int kWidePortraitsPerRow = 14;
    static constexpr int kPortraitStep = 41;
    static constexpr int kPortraitTop = 19;
    static constexpr int kRowGap = 5;

    void DrawObjects() override;
    void DrawHover() override;
    Object* FindHovered() override;
    void OnWheelUp() override;
    void OnWheelDown() override;
    const char* ClassName() const override { return "ScrollWindowClass"; }

    // The greatest offset the wheel reaches: the one that brings the last
    // row into view (with rows of the common height, the row count minus
    // the rows that fit in the band).
    int MaxOffset() const;
    // Rows before the offset go out of sight; from the offset on, rows are
    // stacked from the list's top, 5 pixels apart.
    void LayOut();
    void ClearRows();

    // A new row at the list's left edge (or indented), appended to the list.
    SeparateWindow& AddRow(bool indented = false);
    // A labelled section of portraits, `perRow` to a row, of the people who
    // are listed (see Listed). Each portrait opens the person's page on a
    // right click and, for people who take orders, the order menu on a left
    // click (`listWindow`: the page rebuilt after such orders). An empty
    // section adds no row.
    // Each portrait has the person's name below it, cut with a "…"; a left
    // click on someone who takes no orders says so. The people of the
    // section the player does not know yet are counted in unknownPeople.
    void AddPeopleSection(const std::string& label, const std::vector<Character*>& people, int perRow,
                          Window* listWindow);
    // After the people's sections: a row saying how many of them are still
    // unknown ("ほかに知られていない人物が N 人"), none when all are known.
    void AddUnknownPeopleRow();
    // A row with the holder of an office as a small office block: portrait,
    // rank and name, with the office's order menu.
    void AddOfficeRow(Character* const* slot, int office, RegionOrgan* area, Window* listWindow);
    // A labelled section of regiment names, three to a row. With an area,
    // the names are clickable: a left click opens the regiment's order menu,
    // a right click its page.
    void AddRegimentSection(const std::string& label, const std::vector<Regiment*>& regiments, RegionOrgan* area,
                            Window* listWindow);

    std::vector<std::unique_ptr<SeparateWindow>> rows;
    int offset = 0;
    // Active people the sections would list once known; ClearRows resets it.
    int unknownPeople = 0;
    // Space above the rows inside the list's rectangle (a standalone list's
    // title); the band is the rest.
    int headerHeight = 0;
};

// Whether a person appears in the lists: known to the player (first
// knowledge counter at least 100) and neither retired nor dead.
bool Listed(const Character* c);

// A state page: a window with a fixed upper part and one embedded list. The
// wheel over the list scrolls it; a right click away from every widget
// closes the page.
class HaveScrollWindow : public SubWindow {
public:
    explicit HaveScrollWindow(std::unique_ptr<ScrollWindowClass> list);
    ~HaveScrollWindow() override;

    void DrawObjects() override;
    void DrawHover() override;
    Object* FindHovered() override;
    // A wheel turn goes to the list (or nowhere, outside it); anything else
    // hits the page's rectangle.
    Window* HitTest() override;
    void OnRightClick() override;

    ScrollWindowClass& List() { return *list_; }

protected:
    // Places the list in the page, in coordinates relative to the page.
    void PlaceList(double left, double top, double width, double bottom);

private:
    std::unique_ptr<ScrollWindowClass> list_;
};

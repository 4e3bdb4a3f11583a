/*
 * Tests the portrait code at two levels: the plain ratio cut done by RatioPart, and the
 * PortraitStore running on the headless platform. The store tests reuse PeopleTest's start, which
 * writes one empty p.png into every portrait folder of the scratch folder, and then start the
 * platform. Their teardown points the store at a folder that does not exist before shutting the
 * platform down. A test changes the folders as it needs and calls Load again before it picks or
 * reads pictures.
 */
#include <gtest/gtest.h>

#include "PeopleFixture.h"
#include "platform/Platform.h"
#include "platform/TestSupport.h"
#include "world/Portraits.h"

using namespace people_test;

namespace {

// Each row gives the picture size, the wanted ratio and the expected part. 144x100 at 72:100 keeps
// the full height and cuts the width to 72. 7x10 gives 7x9, because full height would need a width
// of 7.2 and the height then truncates to 7 × 100 / 72 = 9. 108x100 at 54:75 gives 72x100, the
// same ratio as 72:100.
TEST(PortraitCut, ThePartKeepsTheRatioFromTheTopLeftCorner) {
    struct Case {
        int w, h, rw, rh, partW, partH;
    };
    const Case cases[] = {
        {144, 100, 72, 100, 72, 100}, {72, 200, 72, 100, 72, 100}, {100, 100, 72, 100, 72, 100},
        {7, 10, 72, 100, 7, 9},       {108, 100, 54, 75, 72, 100}, {54, 300, 54, 75, 54, 75},
    };
    for (const Case& k : cases) {
        int w = 0, h = 0;
        RatioPart(k.w, k.h, k.rw, k.rh, w, h);
        EXPECT_EQ(w, k.partW) << k.w << "x" << k.h;
        EXPECT_EQ(h, k.partH) << k.w << "x" << k.h;
    }
}

class PortraitStoreTest : public PeopleTest {
protected:
    void SetUp() override {
        PeopleTest::SetUp();
        std::string error;
        ASSERT_TRUE(platform::Init(platform::InitOptions{platform::Backend::Headless, "test"}, error)) << error;
    }
    void TearDown() override {
        PortraitStore::Get().Load(data_.Base() + "/nothing");  // no handle outlives the kit
        platform::Shutdown();
        PeopleTest::TearDown();
    }
};

// Load keeps the picture at its file size, 144 wide. Finish cuts it to 72x100, and a second Finish
// leaves the size unchanged.
TEST_F(PortraitStoreTest, FinishingCutsOnceFromThePictureAsLoaded) {
    const std::string folder = data_.Base() + "/" + PortraitStore::FolderPath(0);
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(platform::test::WriteRgbaPng(folder + "/wide.png", 144, 100,
                                             std::vector<std::uint32_t>(144 * 100, 0xFF336699u)));
    PortraitStore& store = PortraitStore::Get();
    store.Load(data_.Base());
    int w = 0, h = 0;
    ASSERT_TRUE(platform::GetImageSize(store.Picture(0, "wide.png"), w, h));
    EXPECT_EQ(w, 144);
    for (int round = 0; round < 2; ++round) {
        store.Finish();
        ASSERT_TRUE(platform::GetImageSize(store.Picture(0, "wide.png"), w, h));
        EXPECT_EQ(w, 72) << "round " << round;
        EXPECT_EQ(h, 100) << "round " << round;
    }
}

// Removes the folder that FolderFor gives for naming group 6 and sex 2, so a pick for such a
// person finds no file. The person is left with an invalid handle and an empty file name, and
// GameExit records a quit whose reason contains arabiaF. A later pick for group 0 still gets
// p.png, so a failed folder does not block the others.
TEST_F(PortraitStoreTest, AnEmptyFolderIsNamedOnceAndEndsTheGameInOrder) {
    std::filesystem::remove_all(data_.Base() + "/" + PortraitStore::FolderPath(PortraitStore::FolderFor(6, 2)));
    PortraitStore& store = PortraitStore::Get();
    store.Load(data_.Base());
    Character c;
    c.namingGroup = 6;
    c.sex = 2;
    PickPortrait(c);
    EXPECT_EQ(c.portrait, platform::kInvalidHandle);
    EXPECT_EQ(c.portraitFile, "");
    EXPECT_TRUE(GameExit::Get().quit);
    EXPECT_NE(GameExit::Get().reason.find("arabiaF"), std::string::npos);
    c.namingGroup = 0;
    PickPortrait(c);
    EXPECT_EQ(c.portraitFile, "p.png");
}

}  // namespace

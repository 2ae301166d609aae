/*
 * Plays the real game on a virtual display, choosing clicks from the pixels of its window. The
 * analytics lines that the game prints tell when a level starts and ends. A second process with
 * the same data folder must then open the next level.
 */
#include "display/SeenWindow.h"
#include "display/VirtualDisplay.h"

using SeenWindow::Picture;
using testing::HasSubstr;
using testing::Not;

namespace {

bool IsYellow(Picture::Pixel pixel) {
    return pixel.red > 200 && pixel.green > 140 && pixel.green < 220 && pixel.blue < 90;
}

bool IsBar(Picture::Pixel pixel) {
    return pixel.red < 25 && pixel.green < 35 && pixel.blue < 60;
}

/// Clicks the highest platform below the row of buttons in one half of the window, if it shows one.
/// Playing by sight works at any frame rate, which timed clicks would not.
void ShootHighest(bool onTheLeft) {
    // In a window of 270 by 480 the scan starts at row 60, and the click lands 6 rows below the
    // first yellow pixel, past the edge of the shape.
    const Picture picture = SeenWindow::Look();
    const int left = onTheLeft ? 0 : picture.width / 2;
    for (int y = picture.height / 8; y < picture.height; ++y)
        for (int x = left; x < left + picture.width / 2; ++x)
            if (IsYellow(picture.At(x, y)))
                return VirtualDisplay::Act("mousemove --window %1 " + std::to_string(x) + " " +
                                           std::to_string(y + picture.height / 80) + " click 1 sleep 1");
}

} // namespace

TEST(FirstLevelTest, IsWonByRealClicksAndTheNextStartOpensTheSecond) {
    const TemporaryFolder home;
    const VirtualDisplay display;
    const std::string command = "env XDG_DATA_HOME='" + home.Path() + "' " + Process::Program("korvan");
    Process game(command);
    ASSERT_TRUE(game.WaitFor("analytics: level_started 0\n")) << game.Output();
    // Software GL is slow.
    display.Act("windowsize --sync %1 270 480");

    bool onTheLeft = true;
    ASSERT_TRUE(Eventually([&] {
        // The side flips before each look, so the right half comes first, and a half without a
        // platform cannot hold up the game.
        ShootHighest(onTheLeft = !onTheLeft);
        return game.Output().find("analytics: level_finished 0 win=true") != std::string::npos;
    })) << game.Output();

    // The picture keeps its 9 to 16 shape: 320 high makes it 180 wide, with (600 - 180) / 2 = 210
    // left on either side. The points below lie 5 pixels to each side of the edges at 210 and 390.
    display.Act("windowsize --sync %1 600 320");
    EXPECT_TRUE(Eventually([] {
        const Picture picture = SeenWindow::Look();
        return IsBar(picture.At(205, 100)) && !IsBar(picture.At(215, 100)) && !IsBar(picture.At(385, 100)) &&
               IsBar(picture.At(395, 100));
    })) << "the picture should be 180 wide, between bars";

    SeenWindow::Close();
    EXPECT_EQ(game.ExitCode(), 0);
    EXPECT_THAT(game.Output(), Not(HasSubstr("error: ")));

    Process nextStart(command);
    EXPECT_TRUE(nextStart.WaitFor("analytics: level_started 1\n")) << nextStart.Output();
    EXPECT_THAT(nextStart.Output(), Not(HasSubstr("level_started 0")));
}

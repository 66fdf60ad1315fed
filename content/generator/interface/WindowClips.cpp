/*
 * Draws the skins of the game's windows and saves them, together with the campaign screen, as one
 * clip library. The shared close, text and accept buttons are made once, when the Skins object is
 * built, and the windows then place them. A window is a painted picture with text fields and child
 * symbols laid over it at fixed pixel positions. Everything passes through one ClipWriter, so
 * saving has to come last.
 */
#include "interface/ClipWriter.h"
#include "interface/Clips.h"
#include "interface/Emblems.h"
#include "interface/Panels.h"

namespace tavrenn::content {

using namespace palette;

namespace {

constexpr Color BROWN = rgb(0x5A3620);
constexpr int BUTTON_WIDTH = 200;
constexpr int BUTTON_HEIGHT = 72;
constexpr TextStyle PLAIN{.size = 22, .color = BROWN, .outlined = false};
constexpr TextStyle PARAGRAPH{.size = 22, .color = BROWN, .outlined = false, .wraps = true};

/// Builds the skins of the windows from the parts that they share.
class Skins {
public:
    explicit Skins(ClipWriter& library)
        : _library(library),
          _closeButton(button("CloseButton", sticker(emblem::close, 54))),
          _textButton(
              button("TextButton", panel::button(BUTTON_WIDTH, BUTTON_HEIGHT, panel::GREEN))),
          _acceptButton(button("AcceptButton", acceptFace())) {
        _textButton.addText("ButtonText", {0, 17, BUTTON_WIDTH, 36}, {.size = 26});
    }

    // The first window has nothing drawn on its sheet. Results of window() and button() may be
    // dropped, because creating a symbol is what enters it in the library.
    void addAll() {
        window("DefaultPopup", 600, 450, [](Pen&) {});
        addStepButtons();
        addTraining();
        addTroopFacts();
        addRecharge();
        addTutorialReward();
        addArenaWindows();
        addFirstPurchase();
        addPromotion();
    }

private:
    static Image acceptFace() {
        return paint(BUTTON_WIDTH, BUTTON_HEIGHT, [](Pen& pen) {
            pen.picture(panel::button(BUTTON_WIDTH, BUTTON_HEIGHT, panel::GREEN), 0, 0);
            pen.stamp(emblem::tick, BUTTON_WIDTH / 2.0, 31, 44);
        });
    }

    /// An emblem in a burst of light.
    static void showcase(Pen& pen, const Drawing& emblem, double x, double y, double size) {
        // The burst comes first so that the emblem covers its centre.
        pen.rays(x, y, size * 0.85, 14).glow(GOLD.withAlpha(0.85F), GOLD.withAlpha(0));
        pen.stamp(emblem, x, y, size);
    }

    /// A skin button: frame 4 is its disabled look.
    Symbol button(const std::string& name, const Image& face) {
        // Frames 1 to 3 share one picture, so the button looks the same until frame 4 swaps in the
        // grey copy.
        Symbol symbol = _library.symbol(name, 4);
        symbol.add(_library.picture(face)).onFrames(1, 3);
        symbol.add(_library.picture(face.greyedOut())).onFrames(4, 4);
        return symbol;
    }

    /// A window with its title and close button, and a drawing on its sheet.
    Symbol window(const std::string& name, int width, int height, const Drawing& drawing) {
        // The panel goes down first and the caller's drawing over it, so both end up in one
        // picture. The drawing counts its coordinates from the window's top left corner.
        const auto draw = [&](Pen& pen) {
            pen.picture(panel::window(width, height), 0, 0);
            drawing(pen);
        };
        Symbol symbol = _library.symbol(name);
        symbol.add(_library.picture(paint(width, height, draw, 3)));
        // The title leaves 65 pixels free on both sides, which keeps it centred and clear of the
        // close button: at a width of 600 it runs from 65 to 535, and the button starts at 541.
        symbol.addText("TitleText", {65, 17, width - 130, 40},
                       {.size = 30, .color = BROWN, .outlined = false});
        symbol.add("CloseButton", _closeButton, width - 59, 5);
        return symbol;
    }

    void addStepButtons() {
        for (const auto& [name, degrees] :
             {std::pair{"StepLeftButton", -90.0}, std::pair{"StepRightButton", 90.0}}) {
            const auto turned = [angle = degrees](Pen& pen) {
                pen.stamp(emblem::arrow(panel::AMBER), 50, 50, 100, angle);
            };
            button(name, sticker(turned, 52));
        }
    }

    // Built from the inside out: the finish button is complete before the panel takes it in. At x
    // 35 the 160-pixel button is centred in the 230-pixel well.
    Symbol trainingTime() {
        Symbol finish = _library.still("training.finish", paint(160, 60, [](Pen& pen) {
                                           pen.picture(panel::button(160, 60, panel::GREEN), 0, 0);
                                           pen.picture(sticker(emblem::gem(), 38), 108, 8);
                                       }));
        finish.addText("buttontext", {12, 13, 96, 32}, {.size = 26});

        Symbol time = _library.still("training.time", panel::well(230, 150, SAND));
        time.addText("t1", {0, 6, 230, 26}, {.size = 18, .color = BROWN, .outlined = false});
        time.addText("t2", {0, 29, 230, 34}, {.size = 28});
        time.addText("t3", {0, 63, 230, 26}, {.size = 18, .color = BROWN, .outlined = false});
        time.add("button", finish, 35, 88);
        return time;
    }

    void addTraining() {
        const Symbol time = trainingTime();
        // The trough of the queue, with chevrons that show which way it moves.
        const Symbol trough =
            _library.still("training.trough", paint(840, 134, [](Pen& pen) {
                               pen.picture(panel::well(840, 134, rgb(0xE6CD9B)), 0, 0);
                               // Six chevrons, at x 70, 196 and so on up to 700. Their strokes
                               // meet at y 67, half the height of the trough, with the tip on the
                               // right.
                               for (int x = 70; x < 800; x += 126) {
                                   pen.segment(x, 45, x + 22, 67).segment(x + 22, 67, x, 89);
                               }
                               pen.line(panel::TAN.withAlpha(0.6F), 12);
                           }));
        // Uses the bare panel instead of window(), so this skin gets no title field or close
        // button here. The trough ends at 880 and the time panel runs from 890 to 1120, leaving 40
        // pixels at either side.
        Symbol skin = _library.still("Qox.ProducePetPopup", panel::window(1160, 663));
        skin.add("underLin", trough, 40, 76);
        skin.add("timeinfo", time, 890, 76);
        skin.addText("numberinfo", {170, 213, 700, 30},
                     {.size = 20, .color = BROWN, .align = "right", .outlined = false});
        skin.addText("textinfo", {40, 612, 1080, 30}, PLAIN);
    }

    void addTroopFacts() {
        constexpr int WIDTH = 560;
        constexpr int ROW = 44;
        // One stripe picture serves the six rows. It is 4 pixels lower than the row pitch, which
        // leaves a gap between stripes.
        const Picture stripe = _library.picture(panel::well(WIDTH, ROW - 4, rgb(0xE6CD9B)));
        Symbol facts = _library.symbol("Qox.ProducePetTextInfo");
        for (int row = 0; row < 6; ++row) {
            facts.add(stripe, 0, row * ROW);
            facts.addText("t" + std::to_string(row + 1), {16, row * ROW + 8, WIDTH - 32, 30},
                          {.size = 22, .color = BROWN, .align = "left", .outlined = false});
        }
    }

    void addRecharge() {
        window("RechargePopup", 570, 420, [](Pen&) {});
        // A symbol of its own, not placed in the popup above. The middle gem is stamped last so
        // that it overlaps the two tilted ones beside it.
        Symbol card = _library.still("RechargePanel", paint(160, 140, [](Pen& pen) {
                                         pen.picture(panel::card(160, 140, VIOLET, CREAM), 0, 0);
                                         pen.stamp(emblem::gem(), 52, 76, 38, -15);
                                         pen.stamp(emblem::gem(), 108, 76, 38, 15);
                                         pen.stamp(emblem::gem(), 80, 70, 58);
                                     }));
        card.addText("points", {0, 12, 160, 30}, {.size = 24});
        card.addText("cash", {60, 104, 88, 30}, {.size = 24});
    }

    void addTutorialReward() {
        Symbol skin = window("UnlockSoliderPopup", 560, 440, [](Pen& pen) {
            showcase(pen, emblem::crossedSwords, 280, 200, 160);
            pen.stamp(emblem::shield, 280, 212, 100);
        });
        skin.add("rechargeBtn", _textButton, 180, 335);
    }

    void addArenaWindows() {
        Symbol rules = window("ActivityRankPopup", 594, 501,
                              [](Pen& pen) { showcase(pen, emblem::cup, 297, 160, 110); });
        rules.addText("descText", {45, 245, 504, 145}, PARAGRAPH);
        rules.add("okBtn", _textButton, 197, 398);

        Symbol rewards = window("ActivityRankRewardPopup", 576, 557, [](Pen& pen) {
            // The ranks are part of the picture, so their numbers and gems are fixed. Rows start
            // at y 80, 202 and 324; going down, the cups shrink from 90 to 76 to 62 and the gems
            // drop from 5 to 3 to 1.
            for (int rank = 1; rank <= 3; ++rank) {
                const int y = 80 + (rank - 1) * 122;
                pen.picture(panel::well(500, 112, rgb(0xE6CD9B)), 38, y);
                pen.text(std::to_string(rank), 90, y + 56, 72).solid(GOLD);
                pen.stamp(emblem::cup, 180, y + 56, 104 - 14 * rank);
                for (int gem = 0; gem < 7 - 2 * rank; ++gem) {
                    pen.stamp(emblem::gem(), 290 + gem * 48, y + 58, 56);
                }
            }
        });
        rewards.add("okBtn", _textButton, 188, 454);
    }

    void addFirstPurchase() {
        Symbol skin = window("ActivityPayPopup", 656, 355,
                             [](Pen& pen) { showcase(pen, emblem::chest, 140, 195, 140); });
        skin.addText("t1", {250, 82, 375, 36}, {.size = 28, .color = GOLD});
        skin.addText("t2", {250, 126, 375, 80}, PARAGRAPH);
        skin.addText("t3", {250, 212, 375, 30}, PLAIN);
        // Centred under the text column rather than in the window: the column runs from 250 to
        // 625, and 337 + 100 falls on its middle.
        skin.add("ok", _acceptButton, 337, 254);
    }

    void addPromotion() {
        const Symbol gems = _library.still("promotion.gems", sticker(emblem::gem(), 76));
        Symbol skin = window("PromotionPopup", 711, 590,
                             [](Pen& pen) { showcase(pen, emblem::chest, 355, 235, 200); });
        skin.add("moneyPanel", gems, 260, 385);
        skin.addText("pointsText", {345, 402, 220, 50}, {.size = 40, .align = "left"});
        skin.add("RewardBtn", _acceptButton, 255, 482);
    }

    // Must stay above the buttons: members initialise in declaration order, and the buttons'
    // initialisers call button(), which uses this reference.
    ClipWriter& _library;
    Symbol _closeButton;
    Symbol _textButton;
    Symbol _acceptButton;
};

} // namespace

void writeWindowLibrary(const std::string& dataDir, const std::string& root) {
    ClipWriter library;
    // The temporary Skins object is gone after this statement, but what it added stays in the
    // library, which the campaign screen then extends.
    Skins(library).addAll();
    addCampaignScreen(library, dataDir + "/database.local.xml");
    library.save(root + "/clips/windows.clips");
}

} // namespace tavrenn::content

// Places, sizes and texts as designed, in px of the 800 x 600 panel.
#include "panel_layout.h"

#include "model/colours.h"
#include "model/motion.h"
#include "text/catalogue.h"
#include "ui/hover_image.h"
#include "ui/main_form.h"
#include "ui/screen_reader_names.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace {

using F = TfrmMain;

struct PanelControl {
    // The designed member that points at the control; its type is the control's kind.
    std::variant<platform::Image* TfrmMain::*, platform::Shape* TfrmMain::*, platform::Label* TfrmMain::*,
                 platform::Overlay* TfrmMain::*, platform::TrackBar* TfrmMain::*, platform::Button* TfrmMain::*,
                 THoverImage* TfrmMain::*, platform::CheckBox* TfrmMain::*>
        member;
    int left = 0;    // px
    int top = 0;     // px
    // px; a label is as large as its text, up to this box where given (the
    // room before its neighbour, for a translation longer than the design's)
    int width = 0;
    int height = 0;  // px; a slider taller than wide is vertical
    const char* text = nullptr;  // a label's, button's or check box's text; a picture's resource
    LabelFont font{};
    bool transparent = false;   // a label over the plot's lines
    bool shown = true;
    bool enabled = true;
    bool fitsPicture = false;   // a picture as large as its resource
    bool setsSpeed = false;     // the speed slider, not a parameter's
    void (TfrmMain::*onClick)() = nullptr;  // a clickable picture also shows a pointing hand
    void (TfrmMain::*onPosition)(int) = nullptr;
    void (TfrmMain::*onCheck)(bool) = nullptr;
    // A subscript or an index that completes its heading's symbol (y with a
    // lowered 0 reads as y0): it stays after the heading's text, however
    // long the translation.
    platform::Label* TfrmMain::*follows = nullptr;
    // px: a check box widens up to it for a longer text: as wide as the one
    // below, or to the panel's edge
    int widthLimit = 0;
};

// The parameter sliders: a tick mark every 10 positions, paging by two.
constexpr int kParameterTickEvery = 10;
constexpr int kParameterPage = 2;
// The speed slider: positions 0, 1, 2, starting at 1, paging by one.
constexpr int kSpeedMin = 0;
constexpr int kSpeedMax = 2;
constexpr int kSpeedTickEvery = 1;
constexpr int kSpeedPage = 1;

constexpr int kOverlaySize = 300;  // px, each side

// TRANSLATORS: the words of the title picture at the panel's top left, drawn
// into each language's picture by scripts/make_assets.sh (165 × 30 px)
[[maybe_unused]] constexpr const char* kTitleWords = text::marked("Složený pohyb");

// A picture of the resources; the title's in the language in use, Czech's
// the designed one.
platform::Bitmap picture(std::string_view name)
{
    const text::Language& shown = text::language();
    if (name != "TITLE" || &shown == &text::czech())
        return platform::resourcePicture(name);
    return platform::resourcePicture("TITLE_" + std::string(shown.code));
}

constexpr PanelControl kPanelControls[] = {
    {.member = &F::Image2, .left = 8, .top = 8, .width = 165, .height = 30, .text = "TITLE", .fitsPicture = true},
    {.member = &F::imgPaint, .left = 104, .top = 40, .width = 690, .height = 500},
    {.member = &F::shpTeleso, .left = 439, .top = 280, .width = 20, .height = 20},
    {&F::Label1, 16, 48, 79, 24, text::marked("Poloha y"), kHeading},
    {.member = &F::Label2, .left = 71, .top = 55, .text = "0", .font = kSubscript, .transparent = true, .follows = &F::Label1},
    {&F::lblSY0, 24, 72, 0, 0, "0 m", kReadout},
    {&F::Label3, 12, 232, 81, 24, text::marked("Rychlost v"), kHeading},
    {&F::lblVY0, 24, 256, 0, 0, "0 m/s", kReadout},
    {&F::Label5, 10, 416, 81, 24, text::marked("Zrychlení a"), kHeading},
    {&F::lblAY0, 24, 440, 0, 0, "0 m/s", kReadout},
    {&F::Label7, 140, 525, 127, 19, text::marked("Poloha x"), kHeading},
    {.member = &F::Label8, .left = 197, .top = 532, .text = "0", .font = kSubscript, .follows = &F::Label7},
    {&F::lblSX0, 149, 544, 0, 0, "0 m", kReadout},
    {&F::Label10, 280, 525, 129, 19, text::marked("Rychlost v"), kHeading},
    {&F::lblVX0, 288, 544, 0, 0, "0 m/s", kReadout},
    {&F::Label13, 421, 525, 98, 19, text::marked("Zrychlení a"), kHeading},
    {.member = &F::Label14, .left = 497, .top = 535, .text = "0", .font = kSmall, .follows = &F::Label13},
    {&F::lblAX0, 432, 544, 0, 0, "0 m/s", kReadout},
    {&F::lblAY0index, 58, 440, 0, 0, "2", kSmall},
    {&F::lblAX0index, 466, 544, 0, 0, "2", kSmall},
    {&F::Label9, 672, 8, 100, 16, text::marked("Rychlost animace"), kWindowFont},
    {&F::Label12, 768, 296, 32, 30, text::marked("x [m]"), kReadout},
    {&F::Label15, 454, 40, 60, 16, text::marked("y [m]"), kReadout},
    {.member = &F::Label16, .left = 491, .top = 530, .text = "x", .font = kSymbol, .follows = &F::Label13},
    {.member = &F::Label11, .left = 343, .top = 531, .text = "x", .font = kSymbol, .follows = &F::Label10},
    {.member = &F::Label17, .left = 349, .top = 536, .text = "0", .font = kSmall, .follows = &F::Label10},
    {.member = &F::Label4, .left = 76, .top = 239, .text = "y", .font = kSymbol, .follows = &F::Label3},
    {.member = &F::Label6, .left = 82, .top = 244, .text = "0", .font = kSmall, .follows = &F::Label3},
    {.member = &F::Label18, .left = 79, .top = 423, .text = "y", .font = kSymbol, .follows = &F::Label5},
    {.member = &F::Label19, .left = 85, .top = 428, .text = "0", .font = kSmall, .follows = &F::Label5},
    {.member = &F::imgVektor, .left = 168, .top = 120, .width = kOverlaySize, .height = kOverlaySize},
    {.member = &F::Image1, .left = 776, .top = 16, .width = 10, .height = 10, .text = "CLOSE",
     .onClick = &F::Image1Click},
    {.member = &F::lblX, .left = 544, .top = 552, .text = "x = ", .font = kWindowFont, .shown = false},
    {.member = &F::lblY, .left = 544, .top = 568, .text = "y = ", .font = kWindowFont, .shown = false},
    {&F::Label22, 535, 525, 257, 27, text::marked("Okamžitá poloha"), kHeading},
    // The windowed controls.
    {.member = &F::trbSY0, .left = 24, .top = 96, .width = 33, .height = 129, .onPosition = &F::trbSY0Change},
    {.member = &F::trbVY0, .left = 24, .top = 280, .width = 33, .height = 129, .onPosition = &F::trbVY0Change},
    {.member = &F::trbAY0, .left = 24, .top = 464, .width = 33, .height = 129, .onPosition = &F::trbAY0Change},
    {.member = &F::trbSX0, .left = 104, .top = 560, .width = 129, .height = 33, .onPosition = &F::trbSX0Change},
    {.member = &F::trbVX0, .left = 248, .top = 560, .width = 129, .height = 33, .onPosition = &F::trbVX0Change},
    {.member = &F::trbAX0, .left = 392, .top = 560, .width = 129, .height = 33, .onPosition = &F::trbAX0Change},
    {.member = &F::btnStart, .left = 272, .top = 8, .width = 75, .height = 25, .text = text::marked("Start"),
     .onClick = &F::btnStartClick},
    {.member = &F::btnPauza, .left = 360, .top = 8, .width = 75, .height = 25, .text = text::marked("Pauza"), .enabled = false,
     .onClick = &F::btnPauzaClick},
    {.member = &F::btnReset, .left = 448, .top = 8, .width = 75, .height = 25, .text = text::marked("Znovu"),
     .onClick = &F::btnResetClick},
    {.member = &F::imgVyklad, .left = 624, .top = 8, .width = 32, .height = 32, .onClick = &F::imgVykladClick},
    {.member = &F::trbRychlost, .left = 672, .top = 24, .width = 89, .height = 33, .setsSpeed = true,
     .onPosition = &F::trbRychlostChange},
    {.member = &F::chbV, .left = 656, .top = 552, .width = 97, .height = 17, .text = text::marked("Vektor rychlosti"),
     .onCheck = &F::chbVChange, .widthLimit = 137},
    {.member = &F::chbSlozky, .left = 656, .top = 576, .width = 137, .height = 17,
     .text = text::marked("Složky vektoru rychlosti"), .onCheck = &F::chbSlozkyChange, .widthLimit = 144},
};

void make(TfrmMain& panel, const PanelControl& c, platform::Image*& made)
{
    made = new platform::Image(&panel);
    made->setGeometry(c.left, c.top, c.width, c.height);
    if (c.text)
        made->setPicture(picture(c.text));
    if (c.fitsPicture)
        made->resize(made->picture().width(), made->picture().height());
    if (c.onClick) {
        made->setPointingCursor();
        made->onClick = [&panel, handler = c.onClick] { (panel.*handler)(); };
    }
}

void make(TfrmMain& panel, const PanelControl& c, platform::Shape*& made)
{
    made = new platform::Shape(&panel, model::kWhite, model::kBlack);
    made->setGeometry(c.left, c.top, c.width, c.height);
}

void make(TfrmMain& panel, const PanelControl& c, platform::Label*& made)
{
    made = new platform::Label(&panel);
    made->setFontPixels(c.font.family, c.font.pixels, c.font.bold);
    made->setText(text::tr(c.text));
    made->setTransparent(c.transparent);
    made->setLimit(c.width, c.height);
    made->move(c.left, c.top);
    if (!c.shown)
        made->hide();
}

void make(TfrmMain& panel, const PanelControl& c, platform::Overlay*& made)
{
    made = new platform::Overlay(&panel, c.left, c.top, c.width, c.height, model::kWindowBackground);
}

void make(TfrmMain& panel, const PanelControl& c, platform::TrackBar*& made)
{
    if (c.setsSpeed) {
        made = new platform::TrackBar(&panel, platform::Orientation::Horizontal, kSpeedMin, kSpeedMax, kSpeedStart,
                                      kSpeedTickEvery, kSpeedPage);
        made->setGeometry(c.left, c.top, c.width, c.height);
        made->onChange = [&panel, handler = c.onPosition](int position) { (panel.*handler)(position); };
        speakSpeedRange(*made, kSpeedMin, kSpeedMax);
        speakSpeed(*made, kSpeedStart);
        return;
    }
    const bool vertical = c.height > c.width;
    made = new platform::TrackBar(&panel, vertical ? platform::Orientation::Vertical : platform::Orientation::Horizontal,
                                  model::kSliderMin, model::kSliderMax, 0, kParameterTickEvery, kParameterPage);
    made->setGeometry(c.left, c.top, c.width, c.height);
    speakParameterRange(*made, vertical);
    made->onChange = [&panel, handler = c.onPosition](int position) { (panel.*handler)(position); };
}

void make(TfrmMain& panel, const PanelControl& c, platform::Button*& made)
{
    made = new platform::Button(&panel, text::tr(c.text));
    made->setGeometry(c.left, c.top, c.width, c.height);
    made->onClick = [&panel, handler = c.onClick] { (panel.*handler)(); };
    if (!c.enabled)
        made->setEnabled(false);
}

void make(TfrmMain& panel, const PanelControl& c, THoverImage*& made)
{
    made = new THoverImage(&panel);
    made->setGeometry(c.left, c.top, c.width, c.height);
    made->setPointingCursor();
    made->SetAutoSize(true);
    made->SetPicture(panel.imgVykladOff);
    made->OnClick = [&panel, handler = c.onClick] { (panel.*handler)(); };
    made->OnMouseEnter = [&panel] { panel.imgVykladMouseEnter(); };
    made->OnMouseLeave = [&panel] { panel.imgVykladMouseLeave(); };
}

void make(TfrmMain& panel, const PanelControl& c, platform::CheckBox*& made)
{
    made = new platform::CheckBox(&panel, text::tr(c.text));
    made->setGeometry(c.left, c.top, c.width, c.height);
    if (c.widthLimit)
        made->setWidthLimit(c.widthLimit);
    made->onChange = [&panel, handler = c.onCheck](bool checked) { (panel.*handler)(checked); };
}

}  // namespace

void makePanelControls(TfrmMain& panel)
{
    for (const PanelControl& control : kPanelControls)
        std::visit([&](auto member) { make(panel, control, panel.*member); }, control.member);
    placeSubscripts(panel);
}

void placeSubscripts(TfrmMain& panel)
{
    for (const PanelControl& c : kPanelControls) {
        if (!c.follows)
            continue;
        platform::Label& heading = *(panel.*c.follows);
        const auto designed = std::find_if(std::begin(kPanelControls), std::end(kPanelControls), [&](const PanelControl& h) {
            return std::holds_alternative<platform::Label* TfrmMain::*>(h.member) &&
                   std::get<platform::Label* TfrmMain::*>(h.member) == c.follows;
        });
        // How much wider the heading is than its Czech text, as this face
        // measures it: nothing in Czech, where every place is as designed.
        const std::string shown = heading.text();
        heading.setText(designed->text);
        const int czechWidth = heading.width();
        heading.setText(shown);
        (panel.*std::get<platform::Label* TfrmMain::*>(c.member))->move(c.left + heading.width() - czechWidth, c.top);
    }
}

void showPanelTexts(TfrmMain& panel)
{
    for (const PanelControl& c : kPanelControls) {
        std::visit(
            [&](auto member) {
                auto* control = panel.*member;
                using Made = std::remove_pointer_t<decltype(control)>;
                if constexpr (std::is_same_v<Made, platform::Label> || std::is_same_v<Made, platform::Button> ||
                              std::is_same_v<Made, platform::CheckBox>)
                    control->setText(text::tr(c.text));
                if constexpr (std::is_same_v<Made, platform::Image>)
                    if (c.text && c.fitsPicture) {
                        control->setPicture(picture(c.text));
                        control->resize(control->picture().width(), control->picture().height());
                    }
            },
            c.member);
    }
}

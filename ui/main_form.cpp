// The simulation panel: its designed controls, the slider and run handlers and
// the animation tick. Physics and geometry come from the model; drawing and
// controls from the platform layer.
#include "main_form.h"

#include "view/arrow.h"
#include "model/axis_ticks.h"
#include "model/colours.h"
#include "model/measurement_table.h"
#include "model/motion.h"
#include "view/plot_mapping.h"
#include "model/readout_format.h"
#include "view/tick_frame.h"
#include "ui/hover_image.h"
#include "ui/keys_help.h"
#include "ui/measurement_panel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr int kPanelWidth = 800;   // px
constexpr int kPanelHeight = 600;  // px
constexpr int kTrailWidth = 4;     // px
constexpr int kAxisWidth = 2;      // px
constexpr int kTickLabelGap = 5;   // px between the origin and the labels
constexpr int kTickLabelPoints = 14;
constexpr int kOverlaySize = 300;  // px, each side
// Time marks: dots across, the top and the turning points as larger diamonds.
constexpr int kTenthMark = 6;     // px
constexpr int kSecondMark = 10;   // px
constexpr int kTurnMark = 8;      // px from the centre to a corner
constexpr int kMarkReach = 20;    // px beyond the plot where a mark still shows a part

// The parameter sliders: a tick mark every 10 positions, paging by two.
constexpr int kParameterTickEvery = 10;
constexpr int kParameterPage = 2;
// The speed slider: positions 0, 1, 2, starting at 1, paging by one.
constexpr int kSpeedMin = 0;
constexpr int kSpeedMax = 2;
constexpr int kSpeedStart = 1;
constexpr int kSpeedTickEvery = 1;
constexpr int kSpeedPage = 1;

// A designed label font: family, character height in px, weight.
struct LabelFont {
    const char* family;
    int pixels;
    bool bold;
};
constexpr LabelFont kHeading{"Arial", 13, true};
constexpr LabelFont kReadout{"Arial", 13, false};
constexpr LabelFont kSubscript{"Arial", 11, false};
constexpr LabelFont kSmall{"Arial", 8, false};
constexpr LabelFont kSymbol{"MS Sans Serif", 12, false};
constexpr LabelFont kWindowFont{"MS Sans Serif", 11, false};

std::string parameterText(double value, const char* unit)
{
    return model::parameterReadout(value, unit, platform::DecimalSeparator::current());
}

std::string positionText(char axis, double value)
{
    return model::positionReadout(axis, value, platform::DecimalSeparator::current());
}

}  // namespace

// The panel lives inside its owner, the backdrop, and starts hidden; without an
// owner (tests) it is a frameless window of its own.
TfrmMain::TfrmMain(platform::Window* owner) : platform::Window(owner)
{
    hide();
    setTitle("Skládání pohybů");  // named by its topic when it is a window of its own
    setFixedSize(kPanelWidth, kPanelHeight);
    setBackground(model::kWindowBackground);
    setFont(kWindowFont.family, kWindowFont.pixels);
    onClose = [this] { FormClose(); };

    createControls();

    // Axis value labels, above the designed graphic controls and below the
    // windowed ones; they follow the screen's resolution, unlike the design.
    for (platform::Label*& label : tickLabels) {
        label = new platform::Label(this);
        label->setFontPoints("Arial", kTickLabelPoints);
        label->setAutoSize(true);
        label->stackUnder(*trbSY0);
        label->setAccessibleRole(platform::AccessibleRole::Decoration);  // the plot is named as a whole
    }

    const std::span<const std::uint8_t> commentary = platform::resourceBytes("WAVE", "SND_KOMENT");
    soundData = commentary.data();
    soundSize = commentary.size();
    soundBuffer = std::make_unique<std::uint8_t[]>(soundSize);  // zero-filled
    player_ = std::make_unique<platform::SoundPlayer>();

    FormCreate();
}

TfrmMain::~TfrmMain()
{
    ownMeasurement_.reset();
    for (platform::Label*& label : tickLabels) {
        delete label;
        label = nullptr;
    }
    // The sound reads the buffer while it plays: stop it before freeing.
    player_->stop();
    soundBuffer.reset();
}

void TfrmMain::createControls()
{
    auto label = [this](int left, int top, const char* text, LabelFont f, bool transparent = false) {
        auto* l = new platform::Label(this);
        l->setFontPixels(f.family, f.pixels, f.bold);
        l->setText(text);
        l->setTransparent(transparent);
        l->move(left, top);
        return l;
    };
    auto picture = [this](int left, int top, int width, int height) {
        auto* image = new platform::Image(this);
        image->setGeometry(left, top, width, height);
        return image;
    };

    Image2 = picture(8, 8, 165, 30);
    Image2->setPicture(platform::resourcePicture("TITLE"));
    Image2->resize(Image2->picture().width(), Image2->picture().height());
    imgPaint = picture(104, 40, 690, 500);
    shpTeleso = new platform::Shape(this, model::kWhite, model::kBlack);
    shpTeleso->setGeometry(439, 280, 20, 20);
    Label1 = label(16, 48, "Poloha y", kHeading);
    Label2 = label(71, 55, "0", kSubscript, true);
    lblSY0 = label(24, 72, "0 m", kReadout);
    Label3 = label(12, 232, "Rychlost v", kHeading);
    lblVY0 = label(24, 256, "0 m/s", kReadout);
    Label5 = label(10, 416, "Zrychlení a", kHeading);
    lblAY0 = label(24, 440, "0 m/s", kReadout);
    Label7 = label(140, 525, "Poloha x", kHeading);
    Label8 = label(197, 532, "0", kSubscript);
    lblSX0 = label(149, 544, "0 m", kReadout);
    Label10 = label(280, 525, "Rychlost v", kHeading);
    lblVX0 = label(288, 544, "0 m/s", kReadout);
    Label13 = label(421, 525, "Zrychlení a", kHeading);
    Label14 = label(497, 535, "0", kSmall);
    lblAX0 = label(432, 544, "0 m/s", kReadout);
    lblAY0index = label(58, 440, "2", kSmall);
    lblAX0index = label(466, 544, "2", kSmall);
    imgVykladOff = platform::resourcePicture("SPEAKER_OFF");
    imgVykladOn = platform::resourcePicture("SPEAKER_ON");
    Label9 = label(672, 8, "Rychlost animace", kWindowFont);
    Label12 = label(768, 296, "x [m]", kReadout);
    Label15 = label(454, 40, "y [m]", kReadout);
    Label16 = label(491, 530, "x", kSymbol);
    Label11 = label(343, 531, "x", kSymbol);
    Label17 = label(349, 536, "0", kSmall);
    Label4 = label(76, 239, "y", kSymbol);
    Label6 = label(82, 244, "0", kSmall);
    Label18 = label(79, 423, "y", kSymbol);
    Label19 = label(85, 428, "0", kSmall);
    imgVektor = new platform::Overlay(this, 168, 120, kOverlaySize, kOverlaySize, model::kWindowBackground);
    Image1 = picture(776, 16, 10, 10);
    Image1->setPicture(platform::resourcePicture("CLOSE"));
    Image1->setPointingCursor();
    Image1->onClick = [this] { Image1Click(); };
    lblX = label(544, 552, "x = ", kWindowFont);
    lblX->hide();
    lblY = label(544, 568, "y = ", kWindowFont);
    lblY->hide();
    Label22 = label(535, 525, "Okamžitá poloha", kHeading);

    // Windowed controls lie above every graphic control.
    auto slider = [this](int left, int top, platform::Orientation o, void (TfrmMain::*handler)(int)) {
        const bool vertical = o == platform::Orientation::Vertical;
        auto* s = new platform::TrackBar(this, o, model::kSliderMin, model::kSliderMax, 0, kParameterTickEvery,
                                         kParameterPage);
        s->setGeometry(left, top, vertical ? 33 : 129, vertical ? 129 : 33);
        // Heard as the quantity it sets: the vertical ones set y's.
        const auto value = vertical ? model::paramFromPositionY : model::paramFromPositionX;
        const auto [low, high] = std::minmax({value(model::kSliderMin), value(model::kSliderMax)});
        s->setSpokenRange(low, high, std::abs(value(1) - value(0)));
        s->onChange = [this, handler](int position) { (this->*handler)(position); };
        return s;
    };
    auto button = [this](int left, const char* text, void (TfrmMain::*handler)()) {
        auto* b = new platform::Button(this, text);
        b->setGeometry(left, 8, 75, 25);
        b->onClick = [this, handler] { (this->*handler)(); };
        return b;
    };
    trbSY0 = slider(24, 96, platform::Orientation::Vertical, &TfrmMain::trbSY0Change);
    trbVY0 = slider(24, 280, platform::Orientation::Vertical, &TfrmMain::trbVY0Change);
    trbAY0 = slider(24, 464, platform::Orientation::Vertical, &TfrmMain::trbAY0Change);
    trbSX0 = slider(104, 560, platform::Orientation::Horizontal, &TfrmMain::trbSX0Change);
    trbVX0 = slider(248, 560, platform::Orientation::Horizontal, &TfrmMain::trbVX0Change);
    trbAX0 = slider(392, 560, platform::Orientation::Horizontal, &TfrmMain::trbAX0Change);
    btnStart = button(272, "Start", &TfrmMain::btnStartClick);
    btnPauza = button(360, "Pauza", &TfrmMain::btnPauzaClick);
    btnPauza->setEnabled(false);
    btnReset = button(448, "Znovu", &TfrmMain::btnResetClick);

    imgVyklad = new THoverImage(this);
    imgVyklad->setGeometry(624, 8, 32, 32);
    imgVyklad->setPointingCursor();
    imgVyklad->SetAutoSize(true);
    imgVyklad->SetPicture(imgVykladOff);
    imgVyklad->OnClick = [this] { imgVykladClick(); };
    imgVyklad->OnMouseEnter = [this] { imgVykladMouseEnter(); };
    imgVyklad->OnMouseLeave = [this] { imgVykladMouseLeave(); };

    trbRychlost = new platform::TrackBar(this, platform::Orientation::Horizontal, kSpeedMin, kSpeedMax, kSpeedStart,
                                         kSpeedTickEvery, kSpeedPage);
    trbRychlost->setGeometry(672, 24, 89, 33);
    trbRychlost->onChange = [this](int position) { trbRychlostChange(position); };
    trbRychlost->setSpokenRange(kSpeedMin, kSpeedMax, 1);
    speakSpeed(kSpeedStart);

    chbV = new platform::CheckBox(this, "Vektor rychlosti");
    chbV->setGeometry(656, 552, 97, 17);
    chbV->onChange = [this](bool checked) { chbVChange(checked); };
    chbSlozky = new platform::CheckBox(this, "Složky vektoru rychlosti");
    chbSlozky->setGeometry(656, 576, 137, 17);
    chbSlozky->onChange = [this](bool checked) { chbSlozkyChange(checked); };

    tmrMain = new platform::Timer(this);
    tmrMain->setInterval(1);
    tmrMain->onTimer = [this] { tmrMainTimer(); };

    timeMarks = picture(imgPaint->x(), imgPaint->y(), imgPaint->width(), imgPaint->height());
    timeMarks->stackUnder(*shpTeleso);
    timeMarks->setAccessibleRole(platform::AccessibleRole::Decoration);
    timeMarks->hide();

    nameForScreenReaders();

    // The commentary and the cross are reached too, after the designed order.
    imgVyklad->setPressable();
    Image1->setPressable();
    setTabOrder({trbSY0, btnStart, trbVY0, trbAY0, trbSX0, trbVX0, trbAX0, btnPauza, btnReset, trbRychlost, chbV,
                 chbSlozky, imgVyklad, Image1});
}

void TfrmMain::nameForScreenReaders()
{
    // Roles first: naming a control may already ask for its interface.
    imgVyklad->setAccessibleRole(platform::AccessibleRole::Button);
    Image1->setAccessibleRole(platform::AccessibleRole::Button);
    imgPaint->setAccessibleRole(platform::AccessibleRole::Graphic);
    // Subscripts and exponents are read with their headings and readouts, not apart.
    for (platform::Label* piece : {Label2, Label8, Label14, Label16, Label11, Label17, Label4, Label6, Label18, Label19,
                                   lblAY0index, lblAX0index})
        piece->setAccessibleRole(platform::AccessibleRole::Decoration);
    const std::pair<platform::Control*, const char*> names[] = {
        {trbSY0, "Počáteční poloha y"},
        {trbVY0, "Počáteční rychlost ve směru y"},
        {trbAY0, "Zrychlení ve směru y"},
        {trbSX0, "Počáteční poloha x"},
        {trbVX0, "Počáteční rychlost ve směru x"},
        {trbAX0, "Zrychlení ve směru x"},
        {trbRychlost, "Rychlost animace"},
        {lblSY0, "Nastavená počáteční poloha y"},
        {lblVY0, "Nastavená počáteční rychlost ve směru y"},
        {lblAY0, "Nastavené zrychlení ve směru y, metrů za sekundu na druhou"},
        {lblSX0, "Nastavená počáteční poloha x"},
        {lblVX0, "Nastavená počáteční rychlost ve směru x"},
        {lblAX0, "Nastavené zrychlení ve směru x, metrů za sekundu na druhou"},
        {lblX, "Okamžitá poloha x"},
        {lblY, "Okamžitá poloha y"},
        {imgVyklad, "Mluvený komentář"},
        {Image1, "Zavřít program"},
        {imgPaint, "Graf trajektorie tělesa"},
        // Headings with their subscripts, as one text.
        {Label1, "Poloha y0"},
        {Label3, "Rychlost vy0"},
        {Label5, "Zrychlení ay0"},
        {Label7, "Poloha x0"},
        {Label10, "Rychlost vx0"},
        {Label13, "Zrychlení ax0"},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(name);
    btnStart->setAccessibleDescription("Spustí pohyb tělesa");
    btnPauza->setAccessibleDescription("Zastaví pohyb, nebo v něm pokračuje");
    btnReset->setAccessibleDescription("Ukončí pokus a vrátí těleso na začátek");
    imgVyklad->setAccessibleDescription("Přehraje mluvený komentář od začátku");
}

// ---- Creation and the sliders ------------------------------------------------

void TfrmMain::FormCreate()
{
    // No double buffering to ask for: both back ends present whole frames.
    originX = view::originFromMarker(shpTeleso->x(), shpTeleso->width(), imgPaint->x());
    originY = view::originFromMarker(shpTeleso->y(), shpTeleso->height(), imgPaint->y());
    readAllParameters();
    imgPaint->drawAgainBy([this] { drawPlotAgain(); });
    DrawAxes();
    timeMarks->setTransparentColour(model::kWindowBackground);
    timeMarks->drawAgainBy([this] { drawMarksAgain(); });
    onKey = [this](platform::Key key) { return keyPressed(key); };
}

// Every parameter handler in the designed order, at the positions the
// sliders stand at: values, readouts, marker.
void TfrmMain::readAllParameters()
{
    using model::Parameter;
    trbSX0Change(run_.sliderPosition(Parameter::SX0));
    trbVX0Change(run_.sliderPosition(Parameter::VX0));
    trbAX0Change(run_.sliderPosition(Parameter::AX0));
    trbSY0Change(run_.sliderPosition(Parameter::SY0));
    trbVY0Change(run_.sliderPosition(Parameter::VY0));
    trbAY0Change(run_.sliderPosition(Parameter::AY0));
}

// The slider handlers and Start place from the offset in extended precision,
// the tick from the offset it stored as a double; the last pixel can differ.
template <typename Placed>
void TfrmMain::centreOnPlot(Placed* control, const model::Extended& xOffset, const model::Extended& yOffset)
{
    control->move(view::centredLeft(imgPaint->x(), originX, xOffset, control->width()),
                  view::centredTop(imgPaint->y(), originY, yOffset, control->height()));
}

void TfrmMain::placeMarkerAtStart()
{
    const model::MotionParameters& p = run_.parameters();
    centreOnPlot(shpTeleso, view::scaledOffset(p.sx0), view::scaledOffset(p.sy0));
}

// Where Start puts the trail's pen: the start point's plot pixel.
model::PixelPoint TfrmMain::startPixel(const model::MotionParameters& p) const
{
    return {view::plotPixelX(originX, view::scaledOffset(p.sx0)), view::plotPixelY(originY, view::scaledOffset(p.sy0))};
}

void TfrmMain::followReadout(platform::Label* index, const platform::Label* readout)
{
    index->move(readout->x() + readout->width(), index->y());
}

// What every parameter handler does first: the value from the slider's
// position, its readout, and what a screen reader hears of the slider (an
// acceleration's raised 2 is a label of its own on the panel).
void TfrmMain::readParameter(model::Parameter which, int position, platform::TrackBar* slider,
                             platform::Label* readout, const char* unit, const char* spokenUnit)
{
    const double value = run_.setParameter(which, position);
    readout->setText(parameterText(value, unit));
    slider->setSpokenValue(value, parameterText(value, spokenUnit));
}

void TfrmMain::trbSX0Change(int position)
{
    readParameter(model::Parameter::SX0, position, trbSX0, lblSX0, "m", "m");
    placeMarkerAtStart();
}

void TfrmMain::trbVX0Change(int position) { readParameter(model::Parameter::VX0, position, trbVX0, lblVX0, "m/s", "m/s"); }

void TfrmMain::trbAX0Change(int position)
{
    readParameter(model::Parameter::AX0, position, trbAX0, lblAX0, "m/s", "m/s²");
    followReadout(lblAX0index, lblAX0);
}

void TfrmMain::trbSY0Change(int position)
{
    readParameter(model::Parameter::SY0, position, trbSY0, lblSY0, "m", "m");
    placeMarkerAtStart();
}

void TfrmMain::trbVY0Change(int position) { readParameter(model::Parameter::VY0, position, trbVY0, lblVY0, "m/s", "m/s"); }

void TfrmMain::trbAY0Change(int position)
{
    readParameter(model::Parameter::AY0, position, trbAY0, lblAY0, "m/s", "m/s²");
    followReadout(lblAY0index, lblAY0);
}

void TfrmMain::trbRychlostChange(int position)
{
    run_.setSpeed(position);
    speakSpeed(position);
}

// The arrows follow at the next tick, as when the state was read there.
void TfrmMain::chbVChange(bool checked) { showVelocity_ = checked; }

void TfrmMain::chbSlozkyChange(bool checked) { showComponents_ = checked; }

void TfrmMain::speakSpeed(int position)
{
    static constexpr const char* kWords[] = {"pomalu", "normálně", "rychle"};
    trbRychlost->setSpokenValue(position, kWords[std::clamp(position, kSpeedMin, kSpeedMax)]);
}

// ---- The plot -------------------------------------------------------------------

void TfrmMain::drawAxesOn(model::Surface& plot)
{
    const int w = imgPaint->width();
    const int h = imgPaint->height();
    plot.setBrushColour(model::kWindowBackground);
    plot.fillRect(0, 0, w, h);
    plot.setPenColour(model::kBlack);
    plot.setPenWidth(kAxisWidth);
    plot.moveTo({0, originY});
    plot.lineTo({w, originY});
    plot.moveTo({originX, 0});
    plot.lineTo({originX, h});
}

// The plot as Start and the ticks drew it, from the flights it shows: each
// trail from its start point through every tick. The pen rests where the
// last tick left it, so a run goes on from there.
void TfrmMain::drawPlotAgain()
{
    model::Surface& plot = imgPaint->canvas();
    drawAxesOn(plot);
    const model::PixelPoint centre{imgVektor->width() / 2, imgVektor->height() / 2};
    for (const model::Flight& flight : run_.flights()) {
        plot.moveTo(startPixel(flight.parameters()));
        plot.setPenColour(flight.colour());
        plot.setPenWidth(kTrailWidth);
        flight.forEachTick([&](std::size_t, const model::BodyState& s) {
            plot.lineTo(view::frameFor(s, {originX, originY}, centre).trail);
        });
    }
}

// A time mark on the layer over the trails, in the flight's colour and shape
// with a thin dark outline so that it shows on its own trail.
void TfrmMain::drawMark(model::Surface& layer, const model::BodyState& s, model::MarkKind kind, int colourIndex)
{
    const model::Palette& palette = run_.palette();
    const model::Colour colour = palette.trail(colourIndex);
    const model::PixelPoint centre{imgVektor->width() / 2, imgVektor->height() / 2};
    const model::PixelPoint p = view::frameFor(s, {originX, originY}, centre).trail;
    if (p.x < -kMarkReach || p.x > timeMarks->width() + kMarkReach || p.y < -kMarkReach ||
        p.y > timeMarks->height() + kMarkReach)
        return;  // nothing of it shows (and far off, the corners would not fit an int)
    layer.setPenColour(model::kBlack);
    layer.setPenWidth(1);
    layer.setPenStyle(model::PenStyle::Solid);
    if (kind == model::MarkKind::Tenth || kind == model::MarkKind::Second) {
        const int size = kind == model::MarkKind::Second ? kSecondMark : kTenthMark;
        const int left = p.x - size / 2, top = p.y - size / 2;
        layer.setBrushColour(colour);
        switch (palette.mark(colourIndex)) {
        case model::MarkShape::Circle: layer.drawEllipse(left, top, left + size, top + size); break;
        case model::MarkShape::Square: {
            const model::PixelPoint square[] = {
                {left, top}, {left + size, top}, {left + size, top + size}, {left, top + size}};
            layer.fillPolygon(square, 4);
            break;
        }
        case model::MarkShape::Triangle: {
            // A little larger than the box: as small as a dot, its corners would be lost.
            const model::PixelPoint triangle[] = {
                {p.x, top - 2}, {left + size + 2, top + size + 1}, {left - 2, top + size + 1}};
            layer.fillPolygon(triangle, 3);
            break;
        }
        }
        return;
    }
    const model::PixelPoint diamond[] = {
        {p.x, p.y - kTurnMark}, {p.x + kTurnMark, p.y}, {p.x, p.y + kTurnMark}, {p.x - kTurnMark, p.y}};
    layer.setBrushColour(colour);
    layer.fillPolygon(diamond, 4);
}

// Every mark of the flights the plot shows, on a clear layer.
void TfrmMain::drawMarksAgain()
{
    model::Surface& layer = timeMarks->canvas();
    layer.setBrushColour(model::kWindowBackground);
    layer.fillRect(0, 0, timeMarks->width(), timeMarks->height());
    if (!marksShown_)
        return;
    for (const model::Flight& flight : run_.flights()) {
        flight.forEachMark([&](std::size_t, const model::BodyState& s, model::MarkKind kind) {
            drawMark(layer, s, kind, flight.colourIndex());
        });
    }
}

void TfrmMain::showTimeMarks(bool on)
{
    if (on == marksShown_)
        return;
    marksShown_ = on;
    if (on)
        drawMarksAgain();
    timeMarks->flush();
    timeMarks->setVisible(on);
    if (measurement_)
        measurement_->showMarks(on);
    announce(on ? "Časové značky zapnuty" : "Časové značky vypnuty");
}

void TfrmMain::showColourBlindPalette(bool on)
{
    if (on == run_.colourBlind())
        return;
    run_.setColourBlind(on);
    drawPlotAgain();
    imgPaint->flush();
    drawMarksAgain();
    timeMarks->flush();
    if (run_.state() != model::RunState::Editing && run_.lastTick())
        drawArrows(view::frameFor(*run_.lastTick(), {originX, originY},
                                  {imgVektor->width() / 2, imgVektor->height() / 2}));
    if (measurement_) {
        measurement_->showColourBlindPalette(on);
        measurement_->forgetFlights();  // the table's and the graphs' colours all differ
    }
    showInstant();
}

void TfrmMain::toggleMeasurement()
{
    if (!measurement_) {
        measurement_ = new MeasurementPanel(owner());
        if (!owner())
            ownMeasurement_.reset(measurement_);
        measurement_->OnStep = [this] { step(); };
        measurement_->OnCopy = [this] { copyTable(); };
        measurement_->OnSave = [this] { saveTable(); };
        measurement_->OnMarks = [this](bool on) { showTimeMarks(on); };
        measurement_->OnColourBlindPalette = [this](bool on) { showColourBlindPalette(on); };
        measurement_->OnStopAtEdge = [this](bool on) { stopAtEdge_ = on; };
        measurement_->OnKey = [this](platform::Key key) { return keyPressed(key); };
        measurement_->onClose = [this] {
            measurement_->hide();
            if (OnMeasurement)
                OnMeasurement(nullptr);
        };
    }
    const bool open = measurement_->isHidden();
    if (!open) {
        measurement_->onClose();
        if (!restoreFocus())
            focusFirstControl();
        announce("Měření zavřeno");
        return;
    }
    measurement_->showMarks(marksShown_);
    measurement_->showColourBlindPalette(run_.colourBlind());
    measurement_->forgetFlights();
    measurement_->show();
    showInstant();  // a paused flight's instant at once, not at its next tick
    if (OnMeasurement)
        OnMeasurement(measurement_);
    announce("Měření otevřeno");
}

// Over the panel while it is open: the key list is asked for, and read out.
void TfrmMain::toggleKeysHelp()
{
    if (!keysHelp_) {
        keysHelp_ = new KeysHelp(this);
        keysHelp_->btnClose->onClick = [this] { toggleKeysHelp(); };
        keysHelp_->onKey = [this](platform::Key key) { return keyPressed(key); };
    }
    if (keysHelp_->isHidden()) {
        keysHelp_->show();
        keysHelp_->raise();
        keysHelp_->btnClose->setFocus();
        announce(keysHelp_->spoken());
    } else {
        keysHelp_->hide();
        focusFirstControl();
    }
}

// The last tick's instant and the flights in the measurement panel, if it is open.
void TfrmMain::showInstant()
{
    if (!measurement_ || measurement_->isHidden())
        return;
    const bool running = run_.state() == model::RunState::Running;
    if (run_.lastTick())
        measurement_->showInstant(*run_.lastTick(), run_.trailColour(), run_.step() == model::kTimeStepSlow, running);
    else
        measurement_->clearInstant();
    measurement_->showFlights(run_.flights(), run_.lastTick(), running);
}

// ---- The measurement table ------------------------------------------------------

namespace {
constexpr const char* kCsvName = "kinovra-mereni.csv";
}  // namespace

// The rows selected in the table, else every mark of every flight shown, for
// a spreadsheet to paste; with no flight the headings alone, and said so.
void TfrmMain::copyTable()
{
    std::vector<model::TableRow> selected;
    if (measurement_ && !measurement_->isHidden())
        selected = measurement_->selectedRows();
    const std::size_t count = selected.empty() ? model::tableRowCount(run_.flights()) : selected.size();
    const std::string said = count == 0 ? "Tabulka je prázdná: zkopírováno jen záhlaví"
                                        : "Zkopírováno do schránky: " + model::rowCount(count);
    const char32_t separator = platform::DecimalSeparator::current();
    platform::copyToClipboard(selected.empty() ? model::clipboardTextOfFlights(run_.flights(), separator, run_.palette())
                                               : model::clipboardText(selected, separator, run_.palette()),
                              "Prohlížeč nedovolil zápis do schránky. Tabulka je označená: zkopírujte ji klávesami "
                              "Ctrl+C (na Macu Cmd+C).",
                              [this, said](bool copied) {
                                  if (copied)
                                      announce(said);
                              });
    platform::giveBackFreedMemory();  // the text is gone; the clipboard keeps a copy of its own
}

void TfrmMain::saveTable()
{
    const std::size_t count = model::tableRowCount(run_.flights());
    platform::Window* over = measurement_ ? static_cast<platform::Window*>(measurement_) : this;
    platform::saveFile(*over, "Uložit CSV", kCsvName,
                       model::csvTextOfFlights(run_.flights(), platform::DecimalSeparator::current(), run_.palette()),
                       [this, over, empty = count == 0, count](const platform::SavedFile& saved) {
                           using Outcome = platform::SavedFile::Outcome;
                           if (saved.outcome == Outcome::Saved)
                               announce((empty ? std::string("Tabulka je prázdná: uloženo jen záhlaví, ")
                                               : "Uloženo: " + model::rowCount(count) + ", ") +
                                        "soubor " + saved.path);
                           else if (saved.outcome == Outcome::Failed)
                               platform::showWarning(*over, "Uložit CSV",
                                                     "Soubor „" + saved.path + "“ nelze uložit: " + saved.reason +
                                                         ".\nHodnoty zůstávají v programu, zkuste jiné místo.");
                       });
    platform::giveBackFreedMemory();  // the file's bytes are gone
}

// ---- Keys ------------------------------------------------------------------------

bool TfrmMain::keyPressed(platform::Key key)
{
    const model::RunState state = run_.state();
    switch (key) {
    case platform::Key::Space:
        if (state == model::RunState::Editing)
            btnStartClick();
        else
            btnPauzaClick();
        return true;
    case platform::Key::FullStop:
        step();
        return true;
    case platform::Key::T:
        showTimeMarks(!marksShown_);
        return true;
    case platform::Key::M:
        toggleMeasurement();
        return true;
    case platform::Key::Help:
        toggleKeysHelp();
        return true;
    case platform::Key::Escape:
        if (keysHelp_ && !keysHelp_->isHidden())
            toggleKeysHelp();
        else if (measurement_ && !measurement_->isHidden())
            toggleMeasurement();
        else
            return false;
        return true;
    default:
        return false;
    }
}

void TfrmMain::step()
{
    switch (run_.state()) {
    case model::RunState::Editing:
        btnStartClick();
        tmrMainTimer();
        if (run_.state() == model::RunState::Running)  // not stopped at the edge already
            btnPauzaClick();
        break;
    case model::RunState::Paused:
        tmrMainTimer();
        announce(crossingHeard() + pauseAnnouncement());
        break;
    case model::RunState::Running:
        btnPauzaClick();
        break;
    }
}

void TfrmMain::DrawAxes()
{
    drawAxesOn(imgPaint->canvas());
    imgPaint->flush();

    for (int i = 0; i < model::kTickLabelCount; ++i) {
        const model::AxisTick tick = model::tickForIndex(i);
        platform::Label* label = tickLabels[static_cast<std::size_t>(i)];
        label->setText(tick.text);
        label->setTransparent(true);
        int left = imgPaint->x() + originX - label->width() - kTickLabelGap;
        int top = imgPaint->y() + originY + kTickLabelGap;
        const model::Extended offset = view::scaledOffset(tick.value);
        if (tick.axis == model::Axis::X)
            left = view::centredLeft(imgPaint->x(), originX, offset, label->width());
        else if (tick.axis == model::Axis::Y)
            top = view::centredTop(imgPaint->y(), originY, offset, label->height());
        label->move(left, top);
    }
}

// ---- Running ----------------------------------------------------------------------

void TfrmMain::SetEditMode(bool editing)
{
    // The keyboard's focus on a control about to be disabled goes on to the
    // button that now acts, not to the next control or to nothing.
    platform::Control* const editors[] = {trbSX0, trbVX0, trbAX0, trbSY0, trbVY0, trbAY0, trbRychlost, btnStart};
    const bool focusLost = editing ? btnPauza->hasFocus()
                                   : std::any_of(std::begin(editors), std::end(editors),
                                                 [](const platform::Control* c) { return c->hasFocus(); });
    for (platform::Control* control : editors)
        control->setEnabled(editing);
    imgVektor->setVisible(!editing);
    btnPauza->setEnabled(!editing);
    tmrMain->setEnabled(!editing);
    lblX->setVisible(!editing);
    lblY->setVisible(!editing);
    if (focusLost)
        (editing ? btnStart : btnPauza)->setFocus();
}

void TfrmMain::btnStartClick()
{
    placeMarkerAtStart();
    if (run_.start()) {
        DrawAxes();  // the first run and every third one start on a clean plot
        drawMarksAgain();
        timeMarks->flush();
    }
    liveMarks_ = model::MarkFinder(run_.step());
    showInstant();
    imgPaint->canvas().moveTo(startPixel(run_.parameters()));
    SetEditMode(false);
    plotEdge_.restart();
    announce("Start");
}

void TfrmMain::btnPauzaClick() { pauseOrResume(""); }

// Pauza pressed, or the flight stopping by itself: what the tick said is
// heard first, as the pause's own text would replace it.
void TfrmMain::pauseOrResume(const std::string& heardBefore)
{
    const model::RunState state = run_.togglePause();
    btnPauza->setText(state == model::RunState::Paused ? "Pokračovat" : "Pauza");
    tmrMain->setEnabled(state == model::RunState::Running);
    showInstant();  // a screen reader reads the values while the flight waits
    if (state == model::RunState::Paused)
        announce(heardBefore + pauseAnnouncement());
    else if (state == model::RunState::Running)
        announce("Pokračování");
}

void TfrmMain::btnResetClick()
{
    run_.reset();
    SetEditMode(true);
    readAllParameters();
    btnPauza->setText("Pauza");
    showInstant();  // no instant left from the flight ended
    announce("Znovu");
}

// "Pauza, t = 1,25 s, x = 0,50 m, y = 2,00 m": the instant the panel shows.
std::string TfrmMain::pauseAnnouncement() const
{
    const model::MotionParameters& p = run_.parameters();
    const std::optional<model::BodyState>& shown = run_.lastTick();
    const double t = shown ? shown->t : 0;
    const double x = shown ? shown->x : p.sx0;
    const double y = shown ? shown->y : p.sy0;
    return "Pauza, t = " + model::formatFixed2(t, platform::DecimalSeparator::current()) + " s, " +
           positionText('x', x) + ", " + positionText('y', y);
}

// Said once when the body leaves the plot and once when it comes back, not
// per tick: at once while the flight runs on, else with the pause it is in
// or stops in. True when it stops here: it left with the stop at the edge on.
bool TfrmMain::announcePlotLeft(model::PixelPoint trail)
{
    const view::EdgeCrossing crossing = plotEdge_.feed(trail, imgPaint->width(), imgPaint->height());
    const bool left = crossing == view::EdgeCrossing::Left;
    crossingSaid_ = left                                   ? "Těleso opustilo graf"
                    : crossing == view::EdgeCrossing::Back ? "Těleso je zpět v grafu"
                                                           : "";
    const bool stops = left && stopAtEdge_ && run_.state() == model::RunState::Running;
    if (!crossingSaid_.empty() && !stops && run_.state() != model::RunState::Paused)
        announce(crossingSaid_);
    return stops;
}

// "Těleso opustilo graf. " when the last tick crossed the edge, before what follows.
std::string TfrmMain::crossingHeard() const { return crossingSaid_.empty() ? "" : crossingSaid_ + ". "; }

void TfrmMain::ClearVectorImage()
{
    model::Surface& overlay = imgVektor->canvas();
    overlay.setBrushColour(model::kWindowBackground);
    overlay.fillRect(0, 0, imgVektor->width(), imgVektor->height());
    imgVektor->setTransparentColour(model::kWindowBackground);
}

// The overlay emptied and the arrows the check boxes ask for drawn at the tick's state.
void TfrmMain::drawArrows(const view::TickFrame& frame)
{
    const model::PixelPoint centre{imgVektor->width() / 2, imgVektor->height() / 2};
    ClearVectorImage();
    model::Surface& overlay = imgVektor->canvas();
    if (showVelocity_) {
        overlay.setPenColour(run_.palette().velocity);
        view::DrawArrow(overlay, centre, frame.velocityTip);
    }
    if (showComponents_) {
        overlay.setPenColour(run_.palette().components);
        view::DrawArrow(overlay, centre, frame.horizontalTip);
        view::DrawArrow(overlay, centre, frame.verticalTip);
    }
    imgVektor->flush();
}

void TfrmMain::tmrMainTimer()
{
    const model::PixelPoint centre{imgVektor->width() / 2, imgVektor->height() / 2};
    const model::BodyState& state = run_.tick();
    const view::TickFrame frame = view::frameFor(state, {originX, originY}, centre);

    lblX->setText(positionText('x', state.x));
    lblY->setText(positionText('y', state.y));
    const bool stopsAtEdge = announcePlotLeft(frame.trail);

    model::Surface& plot = imgPaint->canvas();
    plot.setPenColour(run_.trailColour());
    plot.setPenWidth(kTrailWidth);
    plot.lineTo(frame.trail);
    imgPaint->flush();

    if (run_.state() != model::RunState::Editing && !run_.flights().empty()) {
        const std::size_t tick = run_.flights().back().ticks() - 1;
        bool marked = false;
        liveMarks_.feed(tick, state, [&](std::size_t, const model::BodyState& s, model::MarkKind kind) {
            if (marksShown_) {
                drawMark(timeMarks->canvas(), s, kind, run_.colourIndex());
                marked = true;
            }
        });
        if (marked)
            timeMarks->flush();
    }

    centreOnPlot(shpTeleso, frame.xs, frame.ys);
    centreOnPlot(imgVektor, frame.xs, frame.ys);
    showInstant();

    drawArrows(frame);

    // As if Pauza were pressed at this tick: the table and graphs hold it in view.
    if (stopsAtEdge)
        pauseOrResume(crossingHeard());
}

// ---- Commentary and closing --------------------------------------------------

void TfrmMain::imgVykladMouseEnter() { imgVyklad->SetPicture(imgVykladOn); }

void TfrmMain::imgVykladMouseLeave() { imgVyklad->SetPicture(imgVykladOff); }

void TfrmMain::imgVykladClick()
{
    player_->stop();
    PlayCommentary();
}

void TfrmMain::PlayCommentary()
{
    if (soundSize > 0)
        std::memcpy(soundBuffer.get(), soundData, soundSize);
    player_->play(soundBuffer.get(), soundSize);
}

void TfrmMain::Image1Click() { platform::Application::postQuit(0); }

void TfrmMain::FormClose()
{
    if (OnClosing)
        OnClosing();  // the backdrop's closing flag
    platform::Application::postQuit(0);
}

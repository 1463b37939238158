// The simulation panel: its designed controls, the slider and run handlers and
// the animation tick. Physics and geometry come from the model; drawing and
// controls from the platform layer.
#include "main_form.h"

#include "view/arrow.h"
#include "view/mark_shape.h"
#include "model/axis_ticks.h"
#include "model/colours.h"
#include "model/motion.h"
#include "view/plot_mapping.h"
#include "model/readout_format.h"
#include "text/catalogue.h"
#include "view/tick_frame.h"
#include "ui/hover_image.h"
#include "ui/keys_help.h"
#include "ui/measurement_link.h"
#include "ui/panel_layout.h"
#include "ui/screen_reader_names.h"
#include "ui/table_export.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kPanelWidth = 800;   // px
constexpr int kPanelHeight = 600;  // px
constexpr int kTrailWidth = 4;     // px
constexpr int kAxisWidth = 2;      // px
constexpr int kTickLabelGap = 5;   // px between the origin and the labels
constexpr int kTickLabelPoints = 14;
// Time marks: dots across, the top and the turning points as larger diamonds.
constexpr int kTenthMark = 6;     // px
constexpr int kSecondMark = 10;   // px
constexpr int kTurnMark = 8;      // px from the centre to a corner
constexpr int kMarkReach = 20;    // px beyond the plot where a mark still shows a part

std::string parameterText(double value, const char* unit)
{
    return model::parameterReadout(value, text::tr(unit), platform::DecimalSeparator::current());
}

std::string positionText(char axis, double value)
{
    return model::positionReadout(axis, value, platform::DecimalSeparator::current(), text::tr("m"),
                                  text::tr("mimo rozsah"));
}

}  // namespace

// The panel lives inside its owner, the backdrop, and starts hidden; without an
// owner (tests) it is a frameless window of its own.
TfrmMain::TfrmMain(platform::Window* owner) : platform::Window(owner), speedPosition_(kSpeedStart)
{
    hide();
    setTitle(text::tr("Skládání pohybů"));  // named by its topic when it is a window of its own
    setFixedSize(kPanelWidth, kPanelHeight);
    setBackground(model::kWindowBackground);
    setFont(kWindowFont.family, kWindowFont.pixels);
    onClose = [this] { FormClose(); };

    measurement_ = std::make_unique<MeasurementLink>(
        *this, run_,
        MeasurementLink::Actions{
            .step = [this] { step(); },
            .copy = [this] { table_->copy(); },
            .save = [this] { table_->save(); },
            .marks = [this](bool on) { showTimeMarks(on); },
            .colourBlindPalette = [this](bool on) { showColourBlindPalette(on); },
            .key = [this](platform::Key key) { return keyPressed(key); },
            .opened = [this](platform::Window* opened) {
                if (OnMeasurement)
                    OnMeasurement(opened);
            }});
    table_ = std::make_unique<TableExport>(*this, run_, *measurement_);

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

    FormCreate();
}

TfrmMain::~TfrmMain()
{
    measurement_.reset();  // a window of its own without an owner
    for (platform::Label*& label : tickLabels) {
        delete label;
        label = nullptr;
    }
}

void TfrmMain::createControls()
{
    imgVykladOff = platform::resourcePicture("SPEAKER_OFF");
    imgVykladOn = platform::resourcePicture("SPEAKER_ON");
    makePanelControls(*this);

    tmrMain = new platform::Timer(this);
    tmrMain->setInterval(1);
    tmrMain->onTimer = [this] { tmrMainTimer(); };

    // Not designed: the time marks' layer, the plot's size, under the marker.
    timeMarks = new platform::Image(this);
    timeMarks->setGeometry(imgPaint->x(), imgPaint->y(), imgPaint->width(), imgPaint->height());
    timeMarks->stackUnder(*shpTeleso);
    timeMarks->setAccessibleRole(platform::AccessibleRole::Decoration);
    timeMarks->hide();

    nameForScreenReaders(*this);

    // The commentary and the cross are reached too, after the designed order.
    imgVyklad->setPressable();
    Image1->setPressable();
    setTabOrder({trbSY0, btnStart, trbVY0, trbAY0, trbSX0, trbVX0, trbAX0, btnPauza, btnReset, trbRychlost, chbV,
                 chbSlozky, imgVyklad, Image1});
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

namespace {
// Each parameter's slider, its readout and its unit as the readout shows it
// and as a screen reader says it (an acceleration's raised 2 is a label of
// its own on the panel), in the model's order.
struct ParameterControls {
    platform::TrackBar* TfrmMain::*slider;
    platform::Label* TfrmMain::*readout;
    const char* unit;
    const char* spokenUnit;
};
constexpr ParameterControls kParameterControls[model::kParameterCount] = {
    {&TfrmMain::trbSX0, &TfrmMain::lblSX0, text::marked("m"), text::marked("m")},
    {&TfrmMain::trbVX0, &TfrmMain::lblVX0, text::marked("m/s"), text::marked("m/s")},
    {&TfrmMain::trbAX0, &TfrmMain::lblAX0, text::marked("m/s"), text::marked("m/s²")},
    {&TfrmMain::trbSY0, &TfrmMain::lblSY0, text::marked("m"), text::marked("m")},
    {&TfrmMain::trbVY0, &TfrmMain::lblVY0, text::marked("m/s"), text::marked("m/s")},
    {&TfrmMain::trbAY0, &TfrmMain::lblAY0, text::marked("m/s"), text::marked("m/s²")},
};
}  // namespace

// What every parameter handler does first: the value from the slider's
// position, its readout, and what a screen reader hears of the slider.
void TfrmMain::readParameter(model::Parameter which, int position)
{
    const ParameterControls& c = kParameterControls[static_cast<std::size_t>(which)];
    const double value = run_.setParameter(which, position);
    (this->*c.readout)->setText(parameterText(value, c.unit));
    speakParameter(*(this->*c.slider), value, c.spokenUnit);
}

void TfrmMain::trbSX0Change(int position)
{
    readParameter(model::Parameter::SX0, position);
    placeMarkerAtStart();
}

void TfrmMain::trbVX0Change(int position) { readParameter(model::Parameter::VX0, position); }

void TfrmMain::trbAX0Change(int position)
{
    readParameter(model::Parameter::AX0, position);
    followReadout(lblAX0index, lblAX0);
}

void TfrmMain::trbSY0Change(int position)
{
    readParameter(model::Parameter::SY0, position);
    placeMarkerAtStart();
}

void TfrmMain::trbVY0Change(int position) { readParameter(model::Parameter::VY0, position); }

void TfrmMain::trbAY0Change(int position)
{
    readParameter(model::Parameter::AY0, position);
    followReadout(lblAY0index, lblAY0);
}

void TfrmMain::trbRychlostChange(int position)
{
    speedPosition_ = position;
    run_.setSpeed(position);
    speakSpeed(*trbRychlost, position);
}

// The arrows follow at the next tick, as when the state was read there.
void TfrmMain::chbVChange(bool checked) { showVelocity_ = checked; }

void TfrmMain::chbSlozkyChange(bool checked) { showComponents_ = checked; }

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
        layer.setBrushColour(colour);
        view::drawMarkShape(layer, palette.mark(colourIndex), p, kind == model::MarkKind::Second ? kSecondMark : kTenthMark);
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
    measurement_->showMarks(on);
    announce(on ? text::tr("Časové značky zapnuty") : text::tr("Časové značky vypnuty"));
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
    measurement_->showColourBlindPalette(on);
    measurement_->showInstant();
}

void TfrmMain::toggleMeasurement() { measurement_->toggle(marksShown_); }

MeasurementPanel* TfrmMain::measurement() const { return measurement_->measurement(); }

// Over the panel while it is open: the key list is asked for, and read out.
void TfrmMain::toggleKeysHelp()
{
    if (!keysHelp_)
        makeKeysHelp();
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

void TfrmMain::showTexts()
{
    setTitle(text::tr("Skládání pohybů"));
    showPanelTexts(*this);
    placeSubscripts(*this);
    nameForScreenReaders(*this);
    // The readouts and what the sliders say, at the values they hold; the
    // sliders' positions are the model's as they were.
    for (std::size_t i = 0; i < model::kParameterCount; ++i) {
        const auto which = static_cast<model::Parameter>(i);
        readParameter(which, run_.sliderPosition(which));
    }
    followReadout(lblAX0index, lblAX0);
    followReadout(lblAY0index, lblAY0);
    speakSpeed(*trbRychlost, speedPosition_);
    btnPauza->setText(run_.state() == model::RunState::Paused ? text::tr("Pokračovat") : text::tr("Pauza"));
    if (run_.lastTick()) {
        lblX->setText(positionText('x', run_.lastTick()->x));
        lblY->setText(positionText('y', run_.lastTick()->y));
    }
    // The windows that hold texts of their own are made again, open as they were.
    if (keysHelp_) {
        const bool open = !keysHelp_->isHidden();
        delete keysHelp_;
        makeKeysHelp();
        if (open) {
            keysHelp_->show();
            keysHelp_->raise();
        }
    }
    measurement_->showTextsAgain(marksShown_);
    announce(text::language().ownName);
}

void TfrmMain::makeKeysHelp()
{
    keysHelp_ = new KeysHelp(this);
    keysHelp_->btnClose->onClick = [this] { toggleKeysHelp(); };
    keysHelp_->onKey = [this](platform::Key key) { return keyPressed(key); };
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
        else if (measurement_->isOpen())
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
    measurement_->showInstant();
    imgPaint->canvas().moveTo(startPixel(run_.parameters()));
    SetEditMode(false);
    plotEdge_.restart();
    announce(text::tr("Start"));
}

void TfrmMain::btnPauzaClick() { pauseOrResume(""); }

// Pauza pressed, or the flight stopping by itself: what the tick said is
// heard first, as the pause's own text would replace it.
void TfrmMain::pauseOrResume(const std::string& heardBefore)
{
    const model::RunState state = run_.togglePause();
    btnPauza->setText(state == model::RunState::Paused ? text::tr("Pokračovat") : text::tr("Pauza"));
    tmrMain->setEnabled(state == model::RunState::Running);
    measurement_->showInstant();  // a screen reader reads the values while the flight waits
    if (state == model::RunState::Paused)
        announce(heardBefore + pauseAnnouncement());
    else if (state == model::RunState::Running)
        announce(text::tr("Pokračování"));
}

void TfrmMain::btnResetClick()
{
    run_.reset();
    SetEditMode(true);
    readAllParameters();
    btnPauza->setText(text::tr("Pauza"));
    measurement_->showInstant();  // no instant left from the flight ended
    announce(text::tr("Znovu"));
}

// "Pauza, t = 1,25 s, x = 0,50 m, y = 2,00 m": the instant the panel shows.
std::string TfrmMain::pauseAnnouncement() const
{
    const model::MotionParameters& p = run_.parameters();
    const std::optional<model::BodyState>& shown = run_.lastTick();
    const double t = shown ? shown->t : 0;
    const double x = shown ? shown->x : p.sx0;
    const double y = shown ? shown->y : p.sy0;
    return text::format(text::tr("Pauza, t = {t} s, {x}, {y}"),
                        {{"t", model::formatFixed2(t, platform::DecimalSeparator::current())},
                         {"x", positionText('x', x)},
                         {"y", positionText('y', y)}});
}

// Said once when the body leaves the plot and once when it comes back, not
// per tick: at once while the flight runs on, else with the pause it is in
// or stops in. True when it stops here: it left with the stop at the edge on.
bool TfrmMain::announcePlotLeft(model::PixelPoint trail)
{
    const view::EdgeCrossing crossing = plotEdge_.feed(trail, imgPaint->width(), imgPaint->height());
    const bool left = crossing == view::EdgeCrossing::Left;
    crossingSaid_ = left                                   ? text::tr("Těleso opustilo graf")
                    : crossing == view::EdgeCrossing::Back ? text::tr("Těleso je zpět v grafu")
                                                           : "";
    const bool stops = left && measurement_->stopAtEdge() && run_.state() == model::RunState::Running;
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
    // The measurement panel's values go to the screen with the readouts, in
    // the frame before the body's; its graphs with the body's.
    measurement_->showInstant();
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
    commentary_.stop();
    PlayCommentary();
}

void TfrmMain::PlayCommentary() { commentary_.play(); }

void TfrmMain::Image1Click() { platform::Application::postQuit(0); }

void TfrmMain::FormClose()
{
    if (OnClosing)
        OnClosing();  // the backdrop's closing flag
    platform::Application::postQuit(0);
}

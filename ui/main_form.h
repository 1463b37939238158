// The simulation panel: plot, body marker, parameter sliders with readouts,
// run buttons, the velocity overlay and the commentary button.
#pragma once

#include "model/extended.h"
#include "model/run.h"
#include "model/surface.h"
#include "platform/controls.h"
#include "platform/system.h"
#include "ui/commentary_sound.h"
#include "view/plot_edge.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

class THoverImage;
class KeysHelp;
class MeasurementLink;
class MeasurementPanel;
class TableExport;
namespace view {
struct TickFrame;
}

class TfrmMain : public platform::Window {
    // First made and last gone: the sound members below refer into it.
    CommentarySound commentary_;

public:
    explicit TfrmMain(platform::Window* owner);
    ~TfrmMain() override;

    // Event handlers.
    void FormCreate();
    void FormClose();
    // Told when the panel closes, before the program is asked to end.
    std::function<void()> OnClosing;
    // The slider handlers take the position the slider moved to.
    void trbSX0Change(int position);
    void trbVX0Change(int position);
    void trbAX0Change(int position);
    void trbSY0Change(int position);
    void trbVY0Change(int position);
    void trbAY0Change(int position);
    void trbRychlostChange(int position);
    // The check boxes' handlers take their new state.
    void chbVChange(bool checked);
    void chbSlozkyChange(bool checked);
    void btnStartClick();
    void btnPauzaClick();
    void btnResetClick();
    void tmrMainTimer();
    void Image1Click();
    void imgVykladMouseEnter();
    void imgVykladMouseLeave();
    void imgVykladClick();

    // Keys pressed anywhere on the panel; true when used.
    bool keyPressed(platform::Key key);
    // One tick and paused: from editing, a run's first tick; while running, a pause.
    void step();
    void showTimeMarks(bool on);
    // Flights, marks and arrows in the colours and mark shapes for colour-blind
    // eyes, or as designed: all shown drawn again at once, paused or not.
    void showColourBlindPalette(bool on);
    // Opens the measurement panel, or closes it.
    void toggleMeasurement();
    // Shows the list of keys, or closes it.
    void toggleKeysHelp();
    // Every text again in the language now in use, the run, the flights and
    // what is open kept as they are; the language's name said.
    void showTexts();
    KeysHelp* keysHelp() const { return keysHelp_; }
    // The measurement panel, once it has been opened; nothing before.
    MeasurementPanel* measurement() const;
    // Told when the measurement panel opens (with it) and closes (nothing),
    // so that whoever holds the panel can place it.
    std::function<void(platform::Window* opened)> OnMeasurement;

    void DrawAxes();
    void SetEditMode(bool editing);
    void ClearVectorImage();
    void PlayCommentary();

    // Designed controls, lowest first.
    platform::Image* Image2;  // the title picture
    platform::Image* imgPaint;
    platform::Shape* shpTeleso;
    platform::Label* Label1;  // heading "Poloha y"
    platform::Label* Label2;  // its subscript 0
    platform::Label* lblSY0;
    platform::Label* Label3;  // heading "Rychlost v"
    platform::Label* lblVY0;
    platform::Label* Label5;  // heading "Zrychlení a"
    platform::Label* lblAY0;
    platform::Label* Label7;  // heading "Poloha x"
    platform::Label* Label8;  // its subscript 0
    platform::Label* lblSX0;
    platform::Label* Label10;  // heading "Rychlost v"
    platform::Label* lblVX0;
    platform::Label* Label13;  // heading "Zrychlení a"
    platform::Label* Label14;  // its subscript 0 (of "x")
    platform::Label* lblAX0;
    platform::Label* lblAY0index;  // the exponent 2 after the y acceleration
    platform::Label* lblAX0index;  // the exponent 2 after the x acceleration
    platform::Label* Label9;  // heading "Rychlost animace"
    platform::Label* Label12;  // axis name "x [m]"
    platform::Label* Label15;  // axis name "y [m]"
    platform::Label* Label16;  // subscript x of the x acceleration
    platform::Label* Label11;  // subscript x of the x velocity
    platform::Label* Label17;  // its subscript 0
    platform::Label* Label4;  // subscript y of the y velocity
    platform::Label* Label6;  // its subscript 0
    platform::Label* Label18;  // subscript y of the y acceleration
    platform::Label* Label19;  // its subscript 0
    platform::Overlay* imgVektor;
    platform::Image* Image1;  // the close cross
    platform::Label* lblX;
    platform::Label* lblY;
    platform::Label* Label22;  // heading "Okamžitá poloha"
    // The commentary button's pictures, at rest and lit.
    platform::Bitmap imgVykladOff;
    platform::Bitmap imgVykladOn;
    platform::TrackBar* trbSY0;
    platform::TrackBar* trbVY0;
    platform::TrackBar* trbAY0;
    platform::TrackBar* trbSX0;
    platform::TrackBar* trbVX0;
    platform::TrackBar* trbAX0;
    platform::Button* btnStart;
    platform::Button* btnPauza;
    platform::Button* btnReset;
    THoverImage* imgVyklad;
    platform::TrackBar* trbRychlost;
    platform::CheckBox* chbV;
    platform::CheckBox* chbSlozky;
    platform::Timer* tmrMain;
    // Not designed: the time marks, over the trails and under the marker;
    // hidden while they are off.
    platform::Image* timeMarks;

    // The plot's origin in its own pixels, and the run it shows.
    int originX = 0;
    int originY = 0;
    model::Run& run() { return run_; }
    std::array<platform::Label*, 9> tickLabels{};
    // The commentary: the program's own resource, and the private copy it plays from.
    std::unique_ptr<std::uint8_t[]>& soundBuffer = commentary_.buffer();
    const std::size_t& soundSize = commentary_.size();
    const std::uint8_t* const& soundData = commentary_.recording();
    platform::SoundPlayer& sound() { return commentary_.player(); }

private:
    void createControls();
    void makeKeysHelp();
    void readAllParameters();
    template <typename Placed>
    void centreOnPlot(Placed* control, const model::Extended& xOffset, const model::Extended& yOffset);
    void placeMarkerAtStart();
    model::PixelPoint startPixel(const model::MotionParameters& p) const;
    void drawAxesOn(model::Surface& plot);
    void drawPlotAgain();
    void drawMark(model::Surface& layer, const model::BodyState& s, model::MarkKind kind, int colourIndex);
    void drawArrows(const view::TickFrame& frame);
    void drawMarksAgain();
    void followReadout(platform::Label* index, const platform::Label* readout);
    void readParameter(model::Parameter which, int position);
    void pauseOrResume(const std::string& heardBefore);
    std::string pauseAnnouncement() const;
    bool announcePlotLeft(model::PixelPoint trail);
    std::string crossingHeard() const;

    model::Run run_;
    view::PlotEdge plotEdge_;  // where the body was last, for saying when it leaves
    std::string crossingSaid_;  // what the last tick's crossing of the plot's edge says, if it crossed
    bool showVelocity_ = false;    // chbV
    bool showComponents_ = false;  // chbSlozky
    bool marksShown_ = false;
    int speedPosition_;  // trbRychlost's, for what a screen reader hears of it
    model::MarkFinder liveMarks_{model::kTimeStepNormal};  // of the flight the ticks draw
    std::unique_ptr<MeasurementLink> measurement_;
    std::unique_ptr<TableExport> table_;  // the measurement panel's Kopírovat and Uložit CSV
    KeysHelp* keysHelp_ = nullptr;
};


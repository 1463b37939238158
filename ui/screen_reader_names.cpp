/*
 * Gives the panel's controls what a screen reader speaks: roles, names and descriptions, and for
 * the sliders a range and a value in words. nameForScreenReaders reads the panel's control
 * pointers, so it can run only after makePanelControls has set them. The texts are looked up
 * during the call, so a change of language is heard once it is called again. The speak functions
 * work on just the slider they are given: makePanelControls sets the ranges and the speed's first
 * value through them, while a parameter's value needs a speakParameter call of its own.
 */
#include "screen_reader_names.h"

#include "model/readout_format.h"
#include "model/motion.h"
#include "platform/system.h"
#include "text/catalogue.h"
#include "ui/hover_image.h"
#include "ui/main_form.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

void nameForScreenReaders(TfrmMain& panel)
{
    // Roles first: naming a control may already ask for its interface.
    panel.imgVyklad->setAccessibleRole(platform::AccessibleRole::Button);
    // A picture with a click handler, like imgVyklad, so it is presented as something to press.
    panel.Image1->setAccessibleRole(platform::AccessibleRole::Button);
    panel.imgPaint->setAccessibleRole(platform::AccessibleRole::Graphic);
    // Subscripts and exponents are read with their headings and readouts, not apart.
    for (platform::Label* piece : {panel.Label2, panel.Label8, panel.Label14, panel.Label16, panel.Label11,
                                   panel.Label17, panel.Label4, panel.Label6, panel.Label18, panel.Label19,
                                   panel.lblAY0index, panel.lblAX0index})
        piece->setAccessibleRole(platform::AccessibleRole::Decoration);
    // Still the Czech texts here; the loop below looks each one up. A heading whose subscript
    // became decoration above needs its full name in this list: Label1 shows "Poloha y" and Label2
    // the 0, heard together as "Poloha y0".
    const std::pair<platform::Control*, const char*> names[] = {
        {panel.trbSY0, text::marked("Počáteční poloha y")},
        {panel.trbVY0, text::marked("Počáteční rychlost ve směru y")},
        {panel.trbAY0, text::marked("Zrychlení ve směru y")},
        {panel.trbSX0, text::marked("Počáteční poloha x")},
        {panel.trbVX0, text::marked("Počáteční rychlost ve směru x")},
        {panel.trbAX0, text::marked("Zrychlení ve směru x")},
        {panel.trbRychlost, text::marked("Rychlost animace")},
        {panel.lblSY0, text::marked("Nastavená počáteční poloha y")},
        {panel.lblVY0, text::marked("Nastavená počáteční rychlost ve směru y")},
        {panel.lblAY0, text::marked("Nastavené zrychlení ve směru y, metrů za sekundu na druhou")},
        {panel.lblSX0, text::marked("Nastavená počáteční poloha x")},
        {panel.lblVX0, text::marked("Nastavená počáteční rychlost ve směru x")},
        {panel.lblAX0, text::marked("Nastavené zrychlení ve směru x, metrů za sekundu na druhou")},
        {panel.lblX, text::marked("Okamžitá poloha x")},
        {panel.lblY, text::marked("Okamžitá poloha y")},
        {panel.imgVyklad, text::marked("Mluvený komentář")},
        {panel.Image1, text::marked("Zavřít program")},
        {panel.imgPaint, text::marked("Graf trajektorie tělesa")},
        // Headings with their subscripts, as one text.
        {panel.Label1, text::marked("Poloha y0")},
        {panel.Label3, text::marked("Rychlost vy0")},
        {panel.Label5, text::marked("Zrychlení ay0")},
        {panel.Label7, text::marked("Poloha x0")},
        {panel.Label10, text::marked("Rychlost vx0")},
        {panel.Label13, text::marked("Zrychlení ax0")},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(text::tr(name));
    panel.btnStart->setAccessibleDescription(text::tr("Spustí pohyb tělesa"));
    panel.btnPauza->setAccessibleDescription(text::tr("Zastaví pohyb, nebo v něm pokračuje"));
    panel.btnReset->setAccessibleDescription(text::tr("Ukončí pokus a vrátí těleso na začátek"));
    panel.imgVyklad->setAccessibleDescription(text::tr("Přehraje mluvený komentář od začátku"));
}


void speakParameterRange(platform::TrackBar& slider, bool vertical)
{
    const auto value = vertical ? model::paramFromPositionY : model::paramFromPositionX;
    // Ordered by value, not by position, so the range is right even for a mapping that falls as
    // the position rises.
    const auto [low, high] = std::minmax({value(model::kSliderMin), value(model::kSliderMax)});
    // One position's change stands for the step of the whole slider, which holds while the mapping
    // is linear; abs keeps it positive for a falling one.
    slider.setSpokenRange(low, high, std::abs(value(1) - value(0)));
}

void speakParameter(platform::TrackBar& slider, double value, const char* spokenUnit)
{
    slider.setSpokenValue(value,
                          model::parameterReadout(value, text::tr(spokenUnit), platform::DecimalSeparator::current()));
}

void speakSpeedRange(platform::TrackBar& slider, int low, int high) { slider.setSpokenRange(low, high, 1); }

void speakSpeed(platform::TrackBar& slider, int position)
{
    static constexpr const char* kWords[] = {text::marked("pomalu"), text::marked("normálně"), text::marked("rychle")};
    // Clamped so that the index stays within the three words: 1 gives "normálně", while 5 would
    // give "rychle". The number passed beside the word is the position as it came.
    slider.setSpokenValue(position, text::tr(kWords[std::clamp(position, 0, static_cast<int>(std::size(kWords)) - 1)]));
}

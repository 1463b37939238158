#include "screen_reader_names.h"

#include "model/readout_format.h"
#include "model/motion.h"
#include "platform/system.h"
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
    panel.Image1->setAccessibleRole(platform::AccessibleRole::Button);
    panel.imgPaint->setAccessibleRole(platform::AccessibleRole::Graphic);
    // Subscripts and exponents are read with their headings and readouts, not apart.
    for (platform::Label* piece : {panel.Label2, panel.Label8, panel.Label14, panel.Label16, panel.Label11,
                                   panel.Label17, panel.Label4, panel.Label6, panel.Label18, panel.Label19,
                                   panel.lblAY0index, panel.lblAX0index})
        piece->setAccessibleRole(platform::AccessibleRole::Decoration);
    const std::pair<platform::Control*, const char*> names[] = {
        {panel.trbSY0, "Počáteční poloha y"},
        {panel.trbVY0, "Počáteční rychlost ve směru y"},
        {panel.trbAY0, "Zrychlení ve směru y"},
        {panel.trbSX0, "Počáteční poloha x"},
        {panel.trbVX0, "Počáteční rychlost ve směru x"},
        {panel.trbAX0, "Zrychlení ve směru x"},
        {panel.trbRychlost, "Rychlost animace"},
        {panel.lblSY0, "Nastavená počáteční poloha y"},
        {panel.lblVY0, "Nastavená počáteční rychlost ve směru y"},
        {panel.lblAY0, "Nastavené zrychlení ve směru y, metrů za sekundu na druhou"},
        {panel.lblSX0, "Nastavená počáteční poloha x"},
        {panel.lblVX0, "Nastavená počáteční rychlost ve směru x"},
        {panel.lblAX0, "Nastavené zrychlení ve směru x, metrů za sekundu na druhou"},
        {panel.lblX, "Okamžitá poloha x"},
        {panel.lblY, "Okamžitá poloha y"},
        {panel.imgVyklad, "Mluvený komentář"},
        {panel.Image1, "Zavřít program"},
        {panel.imgPaint, "Graf trajektorie tělesa"},
        // Headings with their subscripts, as one text.
        {panel.Label1, "Poloha y0"},
        {panel.Label3, "Rychlost vy0"},
        {panel.Label5, "Zrychlení ay0"},
        {panel.Label7, "Poloha x0"},
        {panel.Label10, "Rychlost vx0"},
        {panel.Label13, "Zrychlení ax0"},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(name);
    panel.btnStart->setAccessibleDescription("Spustí pohyb tělesa");
    panel.btnPauza->setAccessibleDescription("Zastaví pohyb, nebo v něm pokračuje");
    panel.btnReset->setAccessibleDescription("Ukončí pokus a vrátí těleso na začátek");
    panel.imgVyklad->setAccessibleDescription("Přehraje mluvený komentář od začátku");
}


void speakParameterRange(platform::TrackBar& slider, bool vertical)
{
    const auto value = vertical ? model::paramFromPositionY : model::paramFromPositionX;
    const auto [low, high] = std::minmax({value(model::kSliderMin), value(model::kSliderMax)});
    slider.setSpokenRange(low, high, std::abs(value(1) - value(0)));
}

void speakParameter(platform::TrackBar& slider, double value, const char* spokenUnit)
{
    slider.setSpokenValue(value, model::parameterReadout(value, spokenUnit, platform::DecimalSeparator::current()));
}

void speakSpeedRange(platform::TrackBar& slider, int low, int high) { slider.setSpokenRange(low, high, 1); }

void speakSpeed(platform::TrackBar& slider, int position)
{
    static constexpr const char* kWords[] = {"pomalu", "normálně", "rychle"};
    slider.setSpokenValue(position, kWords[std::clamp(position, 0, static_cast<int>(std::size(kWords)) - 1)]);
}

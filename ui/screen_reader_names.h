// What a screen reader hears of the panel: its controls' names, roles and
// descriptions, and the sliders' values in words with their units.
#pragma once

class TfrmMain;
namespace platform {
class TrackBar;
}

void nameForScreenReaders(TfrmMain& panel);
// A parameter slider's range as the quantity it sets: a vertical one sets y's.
void speakParameterRange(platform::TrackBar& slider, bool vertical);
// The value with the unit as it is read (an acceleration's raised 2 is a
// label of its own on the panel).
void speakParameter(platform::TrackBar& slider, double value, const char* spokenUnit);
// The speed slider's positions, heard as words.
void speakSpeedRange(platform::TrackBar& slider, int low, int high);
void speakSpeed(platform::TrackBar& slider, int position);

// The page script's functions (page.js), as the program calls them.
// Geometry and font sizes are in designed pixels; canvases in device pixels.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {
double kinovra_scale();
// The browser window in CSS pixels, and device pixels per CSS pixel.
double kinovra_screen_width();
double kinovra_screen_height();
double kinovra_device_scale();
// CSS pixels per designed pixel: everything laid out again when it or the
// device pixels changed.
void kinovra_set_scale(double scale);
int kinovra_full_screen_enabled();
void kinovra_full_screen_place(int shown, double x, double y, double width, double height);
void kinovra_update_note_place(double x, double y, double width, double height);
void kinovra_started();

int kinovra_window_create(int ownerId, bool besideOwner);
void kinovra_window_background(int id, std::uint32_t colour);
void kinovra_window_font(int id, int pixels);
void kinovra_title(int id, const char* title);
void kinovra_document_title(const char* title);
void kinovra_document_language(const char* code);
void kinovra_remember_language(const char* code);
char* kinovra_language_wishes();  // malloc'd
int kinovra_test_pseudo_language();  // 1 where a test asked for its made-up language
void kinovra_cover_screen(int id);
int kinovra_viewport_width();
int kinovra_viewport_height();

void kinovra_geometry(int id, int x, int y, int width, int height);
void kinovra_visible(int id, int on);
void kinovra_enabled(int id, int on);
void kinovra_focus(int id);
int kinovra_has_focus(int id);
void kinovra_raise(int id);
void kinovra_stack_under(int id, int other);
void kinovra_accessible(int id, int what, const char* text);
void kinovra_pointing(int id);
void kinovra_pressable(int id);
void kinovra_reparent(int id, int ownerId);
void kinovra_announce(int id, const char* text);
void kinovra_destroy(int id);

int kinovra_label_create(int ownerId);
void kinovra_label_text(int id, const char* text);
void kinovra_label_spoken(int id, int on);
void kinovra_label_style(int id, double pixels, int bold, int transparent, int lineHeight);
int kinovra_text_width(double pixels, int bold, const char* text);
int kinovra_font_height(double pixels, int bold);

int kinovra_image_create(int ownerId);
int kinovra_picture(const char* name);
int kinovra_picture_width(int picture);
int kinovra_picture_height(int picture);
void kinovra_image_picture(int id, int picture);
void kinovra_icon(int picture);
void kinovra_canvas_show(int id, const std::uint8_t* pixels, int width, int height, int left, int top, int right,
                         int bottom);
int kinovra_overlay_create(int ownerId);

int kinovra_slider_create(int ownerId, int vertical, int min, int max, int value, int tickEvery, int page);
void kinovra_slider_range(int id, double min, double max);
void kinovra_slider_spoken(int id, double value, const char* text);
int kinovra_button_create(int ownerId, const char* text);
void kinovra_button_text(int id, const char* text);
// A button's or check box's text fitted smaller (pixels 0: the window's font).
void kinovra_control_font(int id, double pixels, int lineHeight);
int kinovra_checkbox_create(int ownerId, const char* text);
void kinovra_checkbox_checked(int id, bool on);
void kinovra_checkbox_text(int id, const char* text);
void kinovra_button_pressed(int id, int on);
// Headings and rows as lines of tab-separated fields; a row's fields are its
// colour (a number), the colour's word, then its cells.
int kinovra_table_create(int ownerId, const char* headings, int lineHeight);
void kinovra_table_count(int id, int rows);
void kinovra_table_rows(int id, int first, const char* rows);
int kinovra_table_selection_last(int id);

void kinovra_tab_order(const int* ids, int count);
void kinovra_focus_first(int id);
int kinovra_restore_focus(int id);

void kinovra_timer_wait(int id, int ms);
void kinovra_timer_cancel(int id);

void kinovra_sound_play(const std::uint8_t* data, std::size_t size);
void kinovra_sound_play_file(const char* name);
void kinovra_sound_stop();
int kinovra_sound_playing();
double kinovra_sound_played();

void kinovra_clipboard_copy(int id, const char* text, const char* refused);
void kinovra_download(const char* name, const char* bytes, std::size_t size);
void kinovra_warn(const char* text);

int kinovra_decimal_separator();
// The browser's own language (its first preferred), newly allocated.
char* kinovra_browser_language();
void kinovra_quit(int code);
void kinovra_show_error(const char* text);
}

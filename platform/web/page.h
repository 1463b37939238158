// The page script's functions (page.js), as the program calls them.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {
int kinovra_window_create(int ownerId);
void kinovra_window_background(int id, std::uint32_t colour);
void kinovra_window_font(int id, const char* font);
void kinovra_title(int id, const char* title);
void kinovra_document_title(const char* title);
void kinovra_cover_screen(int id);
int kinovra_viewport_width();
int kinovra_viewport_height();

void kinovra_geometry(int id, int x, int y, int width, int height);
void kinovra_visible(int id, int on);
void kinovra_enabled(int id, int on);
void kinovra_raise(int id);
void kinovra_stack_under(int id, int other);
void kinovra_accessible(int id, int what, const char* text);
void kinovra_pointing(int id);
void kinovra_reparent(int id, int ownerId);
void kinovra_destroy(int id);

int kinovra_label_create(int ownerId);
void kinovra_label_text(int id, const char* text);
void kinovra_label_style(int id, const char* font, int transparent, int lineHeight);
int kinovra_text_width(const char* font, const char* text);
int kinovra_font_height(const char* font);

int kinovra_image_create(int ownerId);
int kinovra_bitmap_create(const std::uint8_t* data, std::size_t size, const char* mime);
void kinovra_image_picture(int id, int bitmap);
void kinovra_icon(int bitmap);
void kinovra_canvas_show(int id, const std::uint8_t* pixels, int width, int height, int left, int top, int right,
                         int bottom);
int kinovra_overlay_create(int ownerId);

int kinovra_slider_create(int ownerId, int vertical, int min, int max, int value, int tickEvery, int page);
int kinovra_slider_value(int id);
void kinovra_slider_set(int id, int value);
int kinovra_button_create(int ownerId, const char* text);
void kinovra_button_text(int id, const char* text);
int kinovra_checkbox_create(int ownerId, const char* text);
int kinovra_checkbox_checked(int id);
void kinovra_checkbox_set(int id, int on);

void kinovra_tab_order(const int* ids, int count);
void kinovra_focus_first(int id);
int kinovra_restore_focus(int id);

void kinovra_timer_wait(int id, int ms);
void kinovra_timer_cancel(int id);

void kinovra_sound_play(const std::uint8_t* data, std::size_t size);
void kinovra_sound_stop();
int kinovra_sound_playing();
double kinovra_sound_consumed();

int kinovra_decimal_separator();
void kinovra_quit(int code);
void kinovra_show_error(const char* text);
}

#pragma once

// The browser side of the web backend (library.js). Strings are UTF-8; the
// ones returned are malloc'd and freed by the caller.
extern "C" {
int casino_canvas_begin(int width, int height);
void casino_canvas_clip(double x, double y, double w, double h);
void casino_canvas_end();
void casino_canvas_size(int* out);
double casino_pixel_ratio();

int casino_image_get(const char* path);
void casino_image_forget(const char* path);
int casino_image_generation();
// Returns 1 when drawn, 0 while the picture loads, -1 when it cannot.
int casino_draw_image(int image, double a, double b, double c, double d, double e, double f,
                      double x, double y, double w, double h, double alpha, double r, double g,
                      double bl, int tinted);
void casino_fill_rect(double a, double b, double c, double d, double e, double f, double x,
                      double y, double w, double h, double radius, double r, double g, double bl,
                      double al, double sr, double sg, double sb, double sa, double strokeWidth);

double casino_text_width(const char* font, int px, const char* text);
void casino_font_metrics(const char* font, int px, double* out);
void casino_draw_text(double a, double b, double c, double d, double e, double f, const char* font,
                      int px, const char* text, double x, double y, double alpha, double r,
                      double g, double bl);

int casino_audio_load(const char* path);
void casino_audio_play(int sound, int loops, int channel);
void casino_audio_stop(int channel);
void casino_audio_volume(int channel, double volume);
int casino_audio_playing(int channel);
void casino_audio_suspend(int hidden);

char* casino_storage_get(const char* key);
int casino_storage_set(const char* key, const char* value);
void casino_storage_remove(const char* key);

void casino_fetch(int id, const char* url, double maxBytes, double timeoutMs);
void casino_fetch_cancel(int id);

int casino_open_url(const char* url);
void casino_input_attach();
void casino_exit_page();
double casino_now_ms();
int casino_page_flag(const char* name);
char* casino_page_value(const char* name);
void casino_system_info(char** out);
}

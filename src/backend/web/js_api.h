#pragma once

// The browser side of the web backend (library.js). Strings are UTF-8; the
// ones returned are malloc'd and freed by the caller. None of them throws,
// which spares every call the exception machinery.
extern "C" {
// Starts a frame (whole clears the entire canvas first), which then draws
// one area after another: each area is cleared and clips what follows.
int casino_canvas_begin(int width, int height, int whole) noexcept;
void casino_canvas_area(double x, double y, double w, double h) noexcept;
void casino_canvas_clip(double x, double y, double w, double h) noexcept;
void casino_canvas_end() noexcept;
// The back canvas: begin sends drawing there (cleared, width x height) until
// end, or answers 0 when the page draws without one; draw copies it onto the
// canvas within the changed areas; drop lets it go.
int casino_backdrop_begin(int width, int height) noexcept;
void casino_backdrop_end() noexcept;
void casino_backdrop_draw() noexcept;
void casino_backdrop_drop() noexcept;
// How many pictures are drawn from copies at their drawn size.
int casino_picture_copies() noexcept;
// The ms the browser takes to draw a canvas of w x h whole from a scaled
// picture (off the page); _end lets go of what the measure needs.
double casino_raster_probe(int w, int h) noexcept;
void casino_raster_probe_end() noexcept;
void casino_canvas_size(int* out, double share) noexcept;
double casino_pixel_ratio() noexcept;
double casino_device_ratio() noexcept;  // device pixels to a CSS pixel

int casino_image_get(const char* path) noexcept;
void casino_image_forget(const char* path) noexcept;
int casino_image_generation() noexcept;
// How far the picture's visible pixels reach from its centre, as a share of
// its width; -1 while that is not known (the picture has not come yet).
double casino_image_reach(int image) noexcept;
void casino_image_touch(int image) noexcept;
// The picture is about to come into view, drawn as casino_draw_image would
// draw it: it loads now if it has not.
void casino_image_prepare(int image, double a, double b, double c, double d, double w, double h,
                          int tinted) noexcept;
int casino_frame_tick() noexcept;
// Returns 1 when drawn, 0 while the picture loads, -1 when it cannot.
int casino_draw_image(int image, double a, double b, double c, double d, double e, double f,
                      double x, double y, double w, double h, double alpha, double r, double g,
                      double bl, int tinted) noexcept;
void casino_fill_rect(double a, double b, double c, double d, double e, double f, double x,
                      double y, double w, double h, double radius, double r, double g, double bl,
                      double al, double sr, double sg, double sb, double sa,
                      double strokeWidth) noexcept;

double casino_text_width(const char* font, int px, const char* text) noexcept;
void casino_font_metrics(const char* font, int px, double* out) noexcept;
void casino_draw_text(double a, double b, double c, double d, double e, double f, const char* font,
                      int px, const char* text, double x, double y, double alpha, double r,
                      double g, double bl) noexcept;

int casino_audio_load(const char* path) noexcept;
void casino_audio_play(int sound, int loops, int channel) noexcept;
void casino_audio_stop(int channel) noexcept;
void casino_audio_volume(int channel, double volume) noexcept;
int casino_audio_playing(int channel) noexcept;
void casino_audio_suspend(int hidden) noexcept;

char* casino_storage_get(const char* key) noexcept;
int casino_storage_set(const char* key, const char* value) noexcept;
void casino_storage_remove(const char* key) noexcept;
// Whether this tab plays the store (the page asks before the app starts);
// claiming takes it from the tab that plays it and answers through
// casino_store_claimed, as losing it does through casino_store_lost.
int casino_store_owned() noexcept;
void casino_store_claim() noexcept;

void casino_fetch(int id, const char* url, double maxBytes, double timeoutMs) noexcept;
void casino_fetch_cancel(int id) noexcept;
void casino_documents_changed() noexcept;

int casino_open_url(const char* url) noexcept;
void casino_input_attach() noexcept;
void casino_exit_page() noexcept;
double casino_now_ms() noexcept;
// Asks for casino_idle(ms) in the browser's next idle period; 0 when it has none.
int casino_idle_wanted() noexcept;
void casino_mark(const char* name) noexcept;
int casino_page_flag(const char* name) noexcept;
char* casino_page_value(const char* name) noexcept;
void casino_system_info(char** out) noexcept;
}

/* The floor of a clock that ticks every 450 ms: the clock's tick at rest written in plain C against xcb alone. A
 * window of the clock's size at the clock's place; every 450 ms on the monotonic clock it reads the local time and
 * puts the colon's 4 x 12 pixels on the window in one PutImage, as the clock's own tick does at rest. */
#define _GNU_SOURCE /* ppoll */
#include <xcb/xcb.h>

#include <poll.h>
#include <stdint.h>
#include <time.h>

int main(void)
{
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c))
        return 1;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {screen->white_pixel};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, -1, 186, 84, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, values);
    xcb_map_window(c, window);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, window, 0, NULL);
    xcb_flush(c);

    static uint32_t colon[4 * 12];
    uint32_t colour = 0x0000ff;
    struct timespec deadline;
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    for (;;) {
        deadline.tv_nsec += 450000000;
        if (deadline.tv_nsec >= 1000000000) {
            deadline.tv_nsec -= 1000000000;
            deadline.tv_sec += 1;
        }
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        struct timespec wait = {deadline.tv_sec - now.tv_sec, deadline.tv_nsec - now.tv_nsec};
        if (wait.tv_nsec < 0) {
            wait.tv_nsec += 1000000000;
            wait.tv_sec -= 1;
        }
        if (wait.tv_sec >= 0)
            ppoll(NULL, 0, &wait, NULL);
        struct timespec wall;
        clock_gettime(CLOCK_REALTIME, &wall);
        struct tm local;
        localtime_r(&wall.tv_sec, &local);
        colour = colour == 0x0000ff ? 0x00ff00 : 0x0000ff;
        for (int i = 0; i < 4 * 12; ++i)
            colon[i] = (i < 4 || i >= 44 || i % 4 == 0 || i % 4 == 3) ? 0 : colour;
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, 4, 12, 111, 36, 0, screen->root_depth, sizeof colon,
                      (const uint8_t*)colon);
        if (xcb_flush(c) <= 0)
            return 1;
    }
}

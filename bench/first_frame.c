/* Time from exec to the first frame on the screen: watches the root window with XDamage, starts the command, and
 * prints the milliseconds until the first damage inside the given rectangle (the window mapped and painted).
 * Usage: first-frame X Y W H command [args...] ; the child is left running, its PID printed on the second line. */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

int main(int argc, char** argv)
{
    if (argc < 6) {
        fprintf(stderr, "usage: %s X Y W H command [args...]\n", argv[0]);
        return 2;
    }
    const int rx = atoi(argv[1]), ry = atoi(argv[2]), rw = atoi(argv[3]), rh = atoi(argv[4]);
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy)
        return 1;
    int event_base = 0, error_base = 0;
    if (!XDamageQueryExtension(dpy, &event_base, &error_base))
        return 1;
    Window root = DefaultRootWindow(dpy);
    Damage damage = XDamageCreate(dpy, root, XDamageReportRawRectangles);
    XSync(dpy, False);
    /* Drop damage reported before the start. */
    while (XPending(dpy)) {
        XEvent e;
        XNextEvent(dpy, &e);
    }
    const double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        /* The child must not hold our output open: whoever reads it waits for it to close. */
        const int devnull = open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        execvp(argv[5], argv + 5);
        _exit(127);
    }
    for (;;) {
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type != event_base + XDamageNotify)
            continue;
        XDamageNotifyEvent* d = (XDamageNotifyEvent*)&e;
        const int x = d->area.x, y = d->area.y, w = d->area.width, h = d->area.height;
        if (x < rx + rw && x + w > rx && y < ry + rh && y + h > ry) {
            printf("%.1f\n%d\n", now_ms() - start, (int)pid);
            fflush(stdout);
            break;
        }
    }
    XDamageDestroy(dpy, damage);
    XCloseDisplay(dpy);
    return 0;
}

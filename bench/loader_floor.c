/* Time from exec to main: how long the dynamic loader takes before a program's own code runs. Built twice: linked
 * against nothing but the C library, and linked against Qt 6 Widgets (and so its 48 libraries) without calling it,
 * which is the floor under the first frame of any Qt Widgets program on this machine.
 * Usage: loader_floor [RUNS]   (default 20); prints the median milliseconds. Run without arguments by bench/run. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static const char* const kStartVariable = "LOADER_FLOOR_EXEC_NS";

static long long now_ns(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

static int by_value(const void* a, const void* b)
{
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv)
{
    const char* started = getenv(kStartVariable);
    if (started) { /* the measured run: report and end at once */
        printf("%lld\n", now_ns() - atoll(started));
        return 0;
    }
    const int runs = argc > 1 ? atoi(argv[1]) : 20;
    if (runs < 1 || runs > 1000)
        return 2;
    double* ms = calloc((size_t)runs, sizeof *ms);
    if (!ms)
        return 1;
    for (int i = 0; i < runs; ++i) {
        int out[2];
        if (pipe(out) != 0)
            return 1;
        char stamp[32];
        const pid_t pid = fork();
        if (pid < 0)
            return 1;
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            snprintf(stamp, sizeof stamp, "%lld", now_ns());
            setenv(kStartVariable, stamp, 1);
            execl("/proc/self/exe", argv[0], (char*)NULL);
            _exit(127);
        }
        close(out[1]);
        char text[64] = {0};
        const ssize_t n = read(out[0], text, sizeof text - 1);
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return 1;
        ms[i] = atoll(text) / 1e6;
    }
    qsort(ms, (size_t)runs, sizeof *ms, by_value);
    printf("%.1f\n", runs % 2 ? ms[runs / 2] : (ms[runs / 2 - 1] + ms[runs / 2]) / 2);
    free(ms);
    return 0;
}

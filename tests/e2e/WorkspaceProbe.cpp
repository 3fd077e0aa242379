// A window for the workspace test: shown under the title "sekaidokei-workspace-probe", it takes commands on standard
// input, one a line, and answers each with a line once done:
//   on, off   platform::setOnAllWorkspaces(window, true or false)  -> "done"
//   ask       platform::isOnAllWorkspaces(window)                   -> "all" or "one"
// With the argument --on-before-show the window is put on all workspaces before it is first shown.
#include "platform/WorkspaceHints.h"

#include <QGuiApplication>
#include <QRasterWindow>
#include <QSocketNotifier>

#include <cstdio>
#include <string>

#include <unistd.h>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QRasterWindow window;
    window.setTitle(QStringLiteral("sekaidokei-workspace-probe"));
    window.setGeometry(100, 100, 120, 60);
    if (app.arguments().contains(QStringLiteral("--on-before-show")))
        platform::setOnAllWorkspaces(&window, true);
    window.show();

    std::string line;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char c = 0;
        if (::read(STDIN_FILENO, &c, 1) != 1) {
            app.quit();
            return;
        }
        if (c != '\n') {
            line += c;
            return;
        }
        if (line == "on" || line == "off") {
            platform::setOnAllWorkspaces(&window, line == "on");
            std::puts("done");
        } else if (line == "ask") {
            std::puts(platform::isOnAllWorkspaces(&window) ? "all" : "one");
        }
        std::fflush(stdout);
        line.clear();
    });
    return app.exec();
}

#pragma once
// What the tests of the settings share: the settings as their file's text (what QCOMPARE prints where two settings
// differ) and a face's two kinds of place, dragged to a point or kept in a corner.
#include "model/Settings.h"

#include <QMetaType>
#include <QPoint>
#include <QStringList>

namespace model {

// Printed by QCOMPARE when two settings differ: the file's text of each.
char* toString(const Settings& settings);

} // namespace model

Q_DECLARE_METATYPE(model::Settings)

namespace fixture {

// "key=text" lines of the values, sorted by key.
QStringList settingsLines(const model::SettingsValues& values);
// A face's place where it was dragged to: position (x, y), in no corner.
model::FacePlacement draggedTo(int x, int y);
// A face's place in a corner, at an offset from it, on a monitor.
model::FacePlacement inCorner(Qt::Corner corner, QPoint offset = {}, model::Monitor monitor = {});

} // namespace fixture

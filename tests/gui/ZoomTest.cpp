// A face at 200 %, 300 % and 400 %: every face pixel a sharp block, the marks and the small button grown with it and
// clicked where they are shown, a face in a corner kept in that corner, the size and the opacity remembered.
#include "GuiFixture.h"

#include "FixtureSheets.h"
#include "face/CountryFlag.h"
#include "model/FaceLayout.h"
#include "ui/AppearanceMenus.h"
#include "ui/ClockMenu.h"
#include "ui/PlacePicker.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWindow>

namespace layout = model::face_layout;

namespace {

// Chooses percent in face's submenu of that object name, as the user does.
void choose(ui::ClockFace& face, const char* menuName, int percent)
{
    emit face.menu()->aboutToShow();
    auto* menu = face.menu()->findChild<ui::PercentMenu*>(QLatin1String(menuName));
    QVERIFY(menu);
    auto* action = menu->findChild<QAction*>(QStringLiteral("percent%1").arg(percent));
    QVERIFY(action);
    action->trigger();
}

// The face's flag cell as the view shows it at k times the face's size.
QImage shownFlag(GuiFixture& f, int k)
{
    const QImage shown = f.faceView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    return shown.copy(layout::kFlag.Left * k, layout::kFlag.Top * k, layout::kFlagWidth * k, layout::kFlagHeight * k);
}

// picture with each of its pixels a block of k x k.
QImage blocks(const QImage& picture, int k)
{
    return picture.convertToFormat(QImage::Format_RGB32)
        .scaled(picture.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// A flag picture of size whose every pixel differs from its neighbours and from other pictures' (seed).
QImage patterned(QSize size, int seed)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + seed) & 0xFF, (y * 5 + seed * 3) & 0xFF, (x + y + seed) & 0xFF));
    return picture;
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void blocksAndClicks_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("200 %") << 200;
        QTest::newRow("300 %") << 300;
        QTest::newRow("400 %") << 400;
    }
    void blocksAndClicks()
    {
        QFETCH(int, percent);
        const int k = percent / 100;
        GuiFixture f;
        f.tick();
        choose(f.clock(), "sizeMenu", percent);
        QCOMPARE(f.clock().size(), QSize(layout::kFaceWidth * k, layout::kFaceHeight * k));
        QCOMPARE(f.faceView().size(), f.clock().size());
        QCOMPARE(f.clock().faceSettings().size, percent);
        QCOMPARE(f.program().settings().faces[0].size, percent);

        // Each face pixel is a block of k x k pixels of its own colour, none blurred into its neighbours'.
        const QImage shown = f.faceView().grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), f.clock().size());
        const QImage& face = f.clock().faceImage();
        for (const QPoint p : {QPoint(0, 0), QPoint(70, 7), QPoint(112, 38), QPoint(185, 83), QPoint(30, 70)}) {
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx)
                    QCOMPARE(shown.pixel(p.x() * k + dx, p.y() * k + dy), face.pixel(p));
        }

        // The mark of zone 5 (face x 69..84, y 62..78) clicked on its last block, and left of its first.
        QTest::mouseClick(&f.faceView(), Qt::LeftButton, {}, QPoint(85 * k - 1, 78 * k + k - 1));
        QCOMPARE(f.clock().zone(), 5);
        QTest::mouseClick(&f.faceView(), Qt::LeftButton, {}, QPoint(69 * k - 1, 70 * k));
        QCOMPARE(f.clock().zone(), 4); // face x 68: mark 4's column
        QTest::mouseClick(&f.faceView(), Qt::LeftButton, {}, QPoint(10 * k, 61 * k + k - 1));
        QCOMPARE(f.clock().zone(), 4); // face y 61, above the marks: nothing

        // The small button grew with the face and opens the dialog where it is shown.
        const QRect button(layout::kSettingsButton.Left * k, layout::kSettingsButton.Top * k,
                           layout::kSettingsButton.width() * k, layout::kSettingsButton.height() * k);
        QCOMPARE(f.settingsButton().geometry(), button);
        QCOMPARE(f.clock().childAt(button.bottomRight()), &f.settingsButton());
        QTest::mouseClick(&f.settingsButton(), Qt::LeftButton);
        QVERIFY(f.program().countdown().settingsDialog());
    }

    // The mark under the pointer is found where it is shown: its tooltip, and the place the menu opened on it asks
    // for.
    void marksPointedAt_data() { blocksAndClicks_data(); }
    void marksPointedAt()
    {
        QFETCH(int, percent);
        const int k = percent / 100;
        GuiFixture f({}, model::ZoneMode::RealPlaces);
        f.tick();
        choose(f.clock(), "sizeMenu", percent);
        QCOMPARE(f.clock().zone(), 1);
        // The mark of zone 7 (face x 101..116, y 62..78), near its last block.
        const QPoint mark(116 * k, 77 * k);
        QHelpEvent help(QEvent::ToolTip, mark, f.faceView().mapToGlobal(mark));
        QApplication::sendEvent(&f.faceView(), &help);
        QVERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().startsWith(QStringLiteral("ホノルル\n")), qPrintable(QToolTip::text()));
        QToolTip::hideText();

        QContextMenuEvent menu(QContextMenuEvent::Mouse, mark, f.faceView().mapToGlobal(mark));
        QApplication::sendEvent(&f.faceView(), &menu);
        f.clock().menu()->hide();
        auto* place = menuAction(f.clock(), QStringLiteral("placeAction"));
        QVERIFY(place);
        place->trigger();
        QVERIFY(f.program().places().placePicker());
        QCOMPARE(f.program().places().placePicker()->mark(), 7);
    }

    void doubledSheetsShownAtEvenSizes_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("doubled"); // bd@2x.bmp's own pixels shown, else bd.bmp's in blocks
        QTest::newRow("200 %") << 200 << true;
        QTest::newRow("300 %: blocks") << 300 << false;
        QTest::newRow("400 %") << 400 << true;
    }
    void doubledSheetsShownAtEvenSizes()
    {
        QFETCH(int, percent);
        QFETCH(bool, doubled);
        const int k = percent / 100;
        const QImage big = fixture::makeSheet(fixture::Face, 2 * layout::kFaceWidth, 2 * layout::kFaceHeight);
        GuiFixture f([&](const QDir& dir) { fixture::writeBmp24(big, dir.filePath(QStringLiteral("bd@2x.bmp"))); });
        QVERIFY(f.clock().doubledComposer());
        f.clock().setSizePercent(percent);
        f.tick();
        const QImage shown = f.faceView().grab().toImage().convertToFormat(QImage::Format_RGB32);
        // A plain part of the face (the flag well, zone 1 not drawn over), pixel by pixel.
        for (int y = 2 * 30; y < 2 * 34; ++y) {
            for (int x = 2 * 20; x < 2 * 24; ++x) {
                const QPoint at(x * k / 2, y * k / 2);
                const QRgb expected = doubled ? big.pixel(x, y) : f.clock().faceImage().pixel(x / 2, y / 2);
                QCOMPARE(shown.pixel(at), expected);
            }
        }
        // The time's first digit drawn on the doubled face too: the same blocks of the single face's pixels where
        // the skin has no doubled digits.
        const QPoint digit(layout::kTimeDigitX[0] + 3, layout::kTimeDigitY + 3);
        QCOMPARE(shown.pixel(digit * k), f.clock().faceImage().pixel(digit));
    }

    void placeFlagAtEverySize_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("skinFlags"); // the skin's flags/ for India: "IN@2x and IN", "IN" or none
        for (const int percent : {100, 200, 400}) {
            for (const char* flags : {"IN@2x and IN", "IN", ""})
                QTest::addRow("%d %%, %s", percent, *flags ? flags : "the font's")
                    << percent << QString::fromLatin1(flags);
        }
    }
    void placeFlagAtEverySize()
    {
        // A skin with doubled sheets; mark 1 in Kolkata from the start. At 200 and 400 % the doubled face shows
        // the place's flag, never the mark's own from the doubled flag sheet.
        QFETCH(int, percent);
        QFETCH(QString, skinFlags);
        const int k = percent / 100;
        const QImage single = patterned({layout::kFlagWidth, layout::kFlagHeight}, 1);
        const QImage doubled = patterned({2 * layout::kFlagWidth, 2 * layout::kFlagHeight}, 2);
        const QImage doubledSheet =
            fixture::makeSheet(fixture::Flags, 2 * layout::kFlagsWidth, 2 * layout::kFlagsHeight);
        model::Settings remembered;
        remembered.marks[0].place = QStringLiteral("Asia/Kolkata");
        remembered.faces[0].size = percent;
        GuiFixture f(
            [&](const QDir& dir) {
                fixture::writeBmp24(fixture::makeSheet(fixture::Face, 2 * layout::kFaceWidth, 2 * layout::kFaceHeight),
                                    dir.filePath(QStringLiteral("bd@2x.bmp")));
                fixture::writeBmp24(doubledSheet, dir.filePath(QStringLiteral("flag@2x.bmp")));
                dir.mkdir(QStringLiteral("flags"));
                if (skinFlags.contains(QLatin1String("IN")))
                    fixture::writeBmp24(single, dir.filePath(QStringLiteral("flags/IN.bmp")));
                if (skinFlags.contains(QLatin1String("@2x")))
                    fixture::writeBmp24(doubled, dir.filePath(QStringLiteral("flags/IN@2x.bmp")));
            },
            model::ZoneMode::FixedOffsets, remembered);
        QVERIFY(f.clock().doubledComposer());
        f.tick();

        // What the cell shows: the picture for the face's pixels at 100 %, for the doubled face's at 200 and 400 %.
        QImage expected;
        if (skinFlags.isEmpty()) {
            QVERIFY2(QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")),
                     "the colour emoji font (fonts-noto-color-emoji) is not installed");
            const face::FaceComposer& shownComposer = k == 1 ? f.clock().composer() : *f.clock().doubledComposer();
            const int scale = k == 1 ? 1 : 2;
            const QRgb background =
                shownComposer.face().pixel(layout::kFlag.Left * scale - 1, layout::kFlag.Top * scale - 1);
            expected = blocks(face::emojiFlag(QStringLiteral("IN"), background, scale), k / scale);
            // Drawn at the doubled size, not the single flag in blocks.
            if (k != 1)
                QVERIFY(expected != blocks(face::emojiFlag(QStringLiteral("IN"), background, 1), k));
        } else if (k == 1) {
            expected = single;
        } else {
            expected = skinFlags.contains(QLatin1String("@2x")) ? blocks(doubled, k / 2) : blocks(single, k);
        }
        QCOMPARE(shownFlag(f, k), expected);

        // Mark 2 shows its own flag (the doubled flag sheet's cell where the doubled face shows); back on mark 1,
        // the place's flag again; reset, mark 1's own; given the place anew, its flag.
        const auto ownFlag = [&](int zone) {
            const model::Rect cell = layout::flagCell(zone);
            if (k == 1)
                return f.clock().composer().flags().copy(cell.Left, cell.Top, layout::kFlagWidth, layout::kFlagHeight);
            return blocks(
                doubledSheet.copy(2 * cell.Left, 2 * cell.Top, 2 * layout::kFlagWidth, 2 * layout::kFlagHeight), k / 2);
        };
        const auto pressMark = [&](int zone) {
            QTest::mouseClick(&f.faceView(), Qt::LeftButton, {}, QPoint((5 + 16 * (zone - 1) + 8) * k, 70 * k));
            QCOMPARE(f.clock().zone(), zone);
        };
        pressMark(2);
        QCOMPARE(shownFlag(f, k), ownFlag(2));
        pressMark(1);
        QCOMPARE(shownFlag(f, k), expected);
        f.program().places().setMarkPlace(1, {});
        QCOMPARE(shownFlag(f, k), ownFlag(1));
        f.program().places().setMarkPlace(1, {QStringLiteral("Asia/Kolkata"), QString()});
        QCOMPARE(shownFlag(f, k), expected);
    }

    void cornerKept_data()
    {
        QTest::addColumn<int>("corner");
        QTest::newRow("top left") << int(Qt::TopLeftCorner);
        QTest::newRow("top right") << int(Qt::TopRightCorner);
        QTest::newRow("bottom left") << int(Qt::BottomLeftCorner);
        QTest::newRow("bottom right") << int(Qt::BottomRightCorner);
    }
    void cornerKept()
    {
        QFETCH(int, corner);
        GuiFixture f;
        f.clock().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.clock()));
        f.clock().moveToCorner(Qt::Corner(corner));
        const QRect before = f.clock().frameGeometry();
        for (int percent : {300, 200, 100}) {
            f.clock().setSizePercent(percent);
            const QRect after = f.clock().frameGeometry();
            QCOMPARE(f.clock().corner(), std::optional(Qt::Corner(corner)));
            const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
            const bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
            QCOMPARE(right ? after.right() : after.left(), right ? before.right() : before.left());
            QCOMPARE(bottom ? after.bottom() : after.top(), bottom ? before.bottom() : before.top());
        }
    }

    void rememberedAtStart()
    {
        model::Settings settings;
        settings.faces[0].size = 400;
        settings.faces[0].opacity = 50;
        GuiFixture f({}, model::ZoneMode::FixedOffsets, settings);
        QCOMPARE(f.clock().size(), QSize(layout::kFaceWidth * 4, layout::kFaceHeight * 4));
        QCOMPARE(qRound(f.clock().windowOpacity() * 100), 50); // kept as 0..255
        QCOMPARE(f.clock().faceSettings().size, 400);
        QCOMPARE(f.clock().faceSettings().opacity, 50);
    }

    void opacityKeptWhenTheWindowIsMadeAnew()
    {
        // Showing the title bar makes the native window anew: it gets the face's opacity and size too.
        model::Settings settings;
        settings.faces[0].opacity = 50;
        settings.faces[0].size = 300;
        GuiFixture f({}, model::ZoneMode::FixedOffsets, settings);
        f.clock().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.clock()));
        QCOMPARE(qRound(f.clock().windowHandle()->opacity() * 100), 50);
        f.clock().toggleTitleBar();
        QVERIFY(QTest::qWaitForWindowExposed(&f.clock()));
        QCOMPARE(qRound(f.clock().windowHandle()->opacity() * 100), 50);
        QCOMPARE(f.clock().size(), QSize(layout::kFaceWidth * 3, layout::kFaceHeight * 3));
    }

    // Where no compositor runs, 不透明度 is greyed, and its tooltip says why; offered again once one runs. Where that
    // cannot be known (here, offscreen), it is offered.
    void opacityGreyedWithoutCompositor()
    {
        GuiFixture f;
        ui::ClockMenu& menu = *f.clock().menu();
        QAction* opacity = menu.findChild<ui::PercentMenu*>(QStringLiteral("opacityMenu"))->menuAction();

        // As the face sets the ticks when its menu opens.
        menu.popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY(opacity->isEnabled());
        menu.setTicks({false, false, 100, 100, false});
        QVERIFY(!opacity->isEnabled());
        const QPoint at = menu.actionGeometry(opacity).center();
        QHelpEvent help(QEvent::ToolTip, at, menu.mapToGlobal(at));
        QApplication::sendEvent(&menu, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(),
                 QStringLiteral("不透明度は、コンポジットマネージャーが動いているデスクトップでだけ表示されます"));
        QToolTip::hideText();
        // The sizes stay offered.
        QVERIFY(menu.findChild<ui::PercentMenu*>(QStringLiteral("sizeMenu"))->menuAction()->isEnabled());

        menu.setTicks({false, false, 100, 100, true});
        QVERIFY(opacity->isEnabled());
        QTRY_VERIFY(!QToolTip::isVisible());
        QApplication::sendEvent(&menu, &help);
        QVERIFY(!QToolTip::isVisible());
        menu.hide();
    }

    void opacityChosen_data()
    {
        QTest::addColumn<int>("percent");
        for (int percent : model::kFaceOpacities)
            QTest::addRow("%d %%", percent) << percent;
    }
    void opacityChosen()
    {
        QFETCH(int, percent);
        model::Settings settings;
        settings.faces[0].opacity = percent == 90 ? 75 : 90; // another than the one chosen
        GuiFixture f({}, model::ZoneMode::FixedOffsets, settings);
        choose(f.clock(), "opacityMenu", percent);
        QCOMPARE(qRound(f.clock().windowOpacity() * 100), percent); // kept as 0..255
        QCOMPARE(f.program().settings().faces[0].opacity, percent);
        // The menu ticks it the next time it opens.
        emit f.clock().menu()->aboutToShow();
        auto* action = f.clock()
                           .menu()
                           ->findChild<ui::PercentMenu*>(QStringLiteral("opacityMenu"))
                           ->findChild<QAction*>(QStringLiteral("percent%1").arg(percent));
        QVERIFY(action->isChecked());
    }
};

QTEST_MAIN(ZoomTest)
#include "ZoomTest.moc"

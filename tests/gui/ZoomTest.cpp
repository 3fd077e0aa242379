// A face at 200 %, 300 % and 400 %: every face pixel a sharp block, the marks and the small button grown with it and
// clicked where they are shown, a face in a corner kept in that corner, the size and the opacity remembered.
#include "GuiFixture.h"

#include "FixtureSheets.h"
#include "model/FaceLayout.h"
#include "ui/AppearanceMenus.h"
#include "ui/ClockMenu.h"

#include <QAction>
#include <QTest>
#include <QWindow>

namespace layout = model::face_layout;

namespace {

// Chooses percent in face's submenu of that object name, as the user does.
void choose(ClockFace& face, const char* menuName, int percent)
{
    emit face.menu()->aboutToShow();
    auto* menu = face.menu()->findChild<PercentMenu*>(QLatin1String(menuName));
    QVERIFY(menu);
    auto* action = menu->findChild<QAction*>(QStringLiteral("percent%1").arg(percent));
    QVERIFY(action);
    action->trigger();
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
        QVERIFY(f.program().settingsDialog());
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
                           ->findChild<PercentMenu*>(QStringLiteral("opacityMenu"))
                           ->findChild<QAction*>(QStringLiteral("percent%1").arg(percent));
        QVERIFY(action->isChecked());
    }
};

QTEST_MAIN(ZoomTest)
#include "ZoomTest.moc"

/*
 * Tests of the dialogs that two main menu items open. Shell::setHandler records each target the
 * program asks to open instead of opening it, so tests compare `opened` with
 * Settings::webAddress(). Each test queues a handler in dialogs->modal that checks and closes the
 * dialog once it is shown, then triggers the item.
 */
#include "support/AppFixture.h"

#include "app/Ugy1.h"
#include "app/Uzhuce1.h"
#include "data/Settings.h"
#include "tools/GuiClickLabel.h"
#include "base/Shell.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class AboutTest : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AppFixture::SetUp());
        Shell::setHandler([this](const QString& target) {
            opened << target;
            return true;
        });
    }
    static QStringList labelTexts(QWidget* w)
    {
        QStringList texts;
        for (auto* l : w->findChildren<QLabel*>()) texts << l->text();
        return texts;
    }
    QStringList opened;
};

TEST_F(AboutTest, AboutBoxShowsTheProductAndOpensTheWebSite)
{
    const QString web = Settings::webAddress();
    int result = -1;
    dialogs->modal.push_back([&](QDialog* d) {
        auto* gy = qobject_cast<TFgy1*>(d);
        ASSERT_TRUE(gy);
        EXPECT_EQ(gy->windowTitle(), QStringLiteral("关于本软件"));
        const QStringList texts = labelTexts(gy);
        EXPECT_TRUE(texts.contains(QStringLiteral("Vekora软件＿手机行业版")));
        EXPECT_TRUE(texts.contains(QStringLiteral("版本信息：Build 2014.01.14")));
        // A click on Label5 and a double click on Image1 each open the web address once.
        QTest::mouseClick(gy->Label5, Qt::LeftButton);
        QTest::mouseDClick(gy->Image1, Qt::LeftButton);
        EXPECT_EQ(opened, QStringList({web, web}));
        QTest::keyClick(gy, Qt::Key_Escape);
        result = gy->result();
    });
    // Escape closes the dialog as accepted. Afterwards only this dialog was shown, and its global
    // pointer is cleared.
    EXPECT_TRUE(Keyboard::trigger(main()->item("N809")));
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialogs->shown, QStringList({"TFgy1"}));
    EXPECT_FALSE(Fgy1);
}

TEST_F(AboutTest, ContactOpensTheWebSiteFirstThenItsDialog)
{
    const QString web = Settings::webAddress();
    dialogs->modal.push_back([&](QDialog* d) {
        auto* zc = qobject_cast<TFzhuce1*>(d);
        ASSERT_TRUE(zc);
        EXPECT_EQ(zc->windowTitle(), QStringLiteral("联系本软件"));
        // The web address has already been opened once before this dialog shows.
        EXPECT_EQ(opened, QStringList({web}));
        EXPECT_EQ(zc->Label3->toolTip(), QStringLiteral("双点打开官方网站"));
        QTest::mouseClick(zc->Label3, Qt::LeftButton);
        EXPECT_EQ(opened, QStringList({web, web}));
        EXPECT_EQ(zc->BitBtn1->text(), QStringLiteral("知道了"));
        zc->BitBtn1->click();
    });
    // The menu bar's own "联系本软件" goes the same way.
    EXPECT_TRUE(Keyboard::trigger(main()->item("N7")));
    EXPECT_EQ(dialogs->shown, QStringList({"TFzhuce1"}));
    EXPECT_FALSE(Fzhuce1);
}

#include "ManualRefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <gtest/gtest.h>

// The manual as it ships: every chapter reference names a chapter (and section) that
// is there, and no chapter number is written by hand.
TEST(ManualRefs, TheManualsReferencesAllNameItsChapters)
{
    QFile f(QStringLiteral(VKRSJ_MANUAL));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const ManualRefs::Result r = ManualRefs::resolve(QString::fromUtf8(f.readAll()));
    EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join(u'\n').toStdString();
    EXPECT_TRUE(r.text.contains(QStringLiteral("\n# 第一章 ")));
    EXPECT_FALSE(r.text.contains(QStringLiteral("[[")));
}

TEST(ManualRefs, ChaptersAreNumberedAndReferencesWrittenFromThem)
{
    const QString source = QStringLiteral(
        "# 概述\n见[[数据维护]]和[[数据维护#备份数据库]]。\n"
        "# 安装\n## 第一次登录\n```\n# 不是一章\n```\n"
        "# 数据维护\n## 备份数据库\n回到[[概述]]。\n");
    const ManualRefs::Result r = ManualRefs::resolve(source);
    EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join(u'\n').toStdString();
    EXPECT_EQ(r.text, QStringLiteral("# 第一章 概述\n见第三章和第三章“备份数据库”一节。\n"
                                     "# 第二章 安装\n## 第一次登录\n```\n# 不是一章\n```\n"
                                     "# 第三章 数据维护\n## 备份数据库\n回到第一章。\n"));
    EXPECT_EQ(ManualRefs::chapterNumber(10), "第十章");
    EXPECT_EQ(ManualRefs::chapterNumber(12), "第十二章");
    EXPECT_EQ(ManualRefs::chapterNumber(20), "第二十章");
}

// A reference to a chapter that is gone or was retitled, to a missing section, and a
// number written by hand each fail, naming the line.
TEST(ManualRefs, StaleReferencesAreFaults)
{
    const QString source = QStringLiteral(
        "# 概述\n"
        "见[[数据维护和换电脑]]。\n"  // retitled
        "见[[打印和导出#打印]]。\n"   // no such section
        "见第十章。\n"                // by hand
        "# 打印和导出\n## 打印预览\n");
    const ManualRefs::Result r = ManualRefs::resolve(source);
    EXPECT_EQ(r.errors, (QStringList{
                            "manual.md:2: no chapter called “数据维护和换电脑”",
                            "manual.md:3: no section “打印” in chapter “打印和导出”",
                            "manual.md:4: “第十章” written by hand: refer to the chapter as [[its title]]",
                        }));
}

// Every picture the manual shows is there, and none is so wide that the page would
// shrink its text past reading (a wider window is taken as two halves).
TEST(ManualRefs, ThePicturesAreThereAndReadable)
{
    QFile f(QStringLiteral(VKRSJ_MANUAL));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(f.readAll());
    const QDir folder = QFileInfo(f.fileName()).dir();
    static const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
    int shown = 0;
    for (auto it = picture.globalMatch(source); it.hasNext(); ++shown) {
        const QString path = folder.filePath(it.next().captured(1));
        const QSize size = QImageReader(path).size();
        EXPECT_TRUE(size.isValid()) << path.toStdString();
        EXPECT_LE(size.width(), 960) << path.toStdString();
    }
    EXPECT_GT(shown, 0);
}

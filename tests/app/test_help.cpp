#include "support/AppFixture.h"

#include "base/Shell.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>

namespace {
// Installs the help documents into a program folder, as the install step does.
bool installHelp(const QString& folder, QString* output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(VKRSJ_CMAKE),
            {"--install", QStringLiteral(VKRSJ_BUILD_DIR), "--component", "help", "--prefix", folder});
    const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    *output = QString::fromLocal8Bit(p.readAll());
    return ok;
}

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// 帮助 → 操作说明 and 常见问题 hand the installed documents to the desktop's opener.
TEST_F(AppFixture, HelpItemsOpenTheInstalledDocuments)
{
    QString output;
    ASSERT_TRUE(installHelp(home(), &output)) << output.toStdString();

    QStringList opened;
    Shell::setHandler([&](const QString& target) {
        opened << target;
        return true;
    });
    EXPECT_TRUE(Keyboard::trigger(main()->item(QStringLiteral("N804"))));
    EXPECT_TRUE(Keyboard::trigger(main()->item(QStringLiteral("N805"))));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QDir(home()).filePath(QStringLiteral("Vekora操作说明书.doc")));
    EXPECT_EQ(opened[1], QDir(home()).filePath(QStringLiteral("Vekora功能问答.txt")));
    EXPECT_TRUE(msgs->records().isEmpty());

    // The manual is a Word 97 file (an OLE compound document) of some size.
    const QByteArray doc = contentOf(opened[0]);
    EXPECT_GT(doc.size(), 100000);
    EXPECT_TRUE(doc.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")));

    // The questions are UTF-8 text.
    const QByteArray txt = contentOf(opened[1]);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(txt);
    EXPECT_FALSE(utf8.hasError());
    EXPECT_TRUE(text.contains(QStringLiteral("串码")));
}

// Without a program for the file, or without the file, each Help item says so and names
// the file's path, so the clerk can find it.
TEST_F(AppFixture, HelpItemsNameThePathWhenNothingOpensTheFile)
{
    struct Case {
        const char* item;
        const char* file;
        bool installed;
        const char* text;
    };
    const Case cases[] = {
        {"N804", "Vekora操作说明书.doc", true, "电脑没有可打开此文件的程序，文件在：\n"},
        {"N805", "Vekora功能问答.txt", true, "电脑没有可打开此文件的程序，文件在：\n"},
        {"N804", "Vekora操作说明书.doc", false, "找不到帮助文件：\n"},
        {"N805", "Vekora功能问答.txt", false, "找不到帮助文件：\n"},
    };
    Shell::setHandler([](const QString&) { return false; });
    for (const Case& c : cases) {
        const QString path = QDir(home()).filePath(QString::fromUtf8(c.file));
        QFile::remove(path);
        if (c.installed) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        EXPECT_TRUE(Keyboard::trigger(main()->item(QString::fromLatin1(c.item))));
        ASSERT_EQ(msgs->records().size(), 1) << c.item << c.installed;
        EXPECT_EQ(msgs->last().kind, Msg::Kind::Information);
        EXPECT_EQ(msgs->lastText(), QString::fromUtf8(c.text) + QDir::toNativeSeparators(path));
        msgs->clear();
    }
}

// The desktop's opener is not asked for a file that is not there.
TEST(Shell, OpenRefusesAMissingFile)
{
    Shell::setHandler({});
    EXPECT_FALSE(Shell::open(QDir::temp().filePath(QStringLiteral("no-such-help-file-4711.doc"))));
}

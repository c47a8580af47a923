/*
 * Numbers the manual's chapters and writes its chapter references in two passes over the lines,
 * skipping fenced ``` blocks. The first pass gives each "# " heading the next number and keeps its
 * "##" and "###" titles as that chapter's sections. Because all chapters are known before any
 * reference is read, a reference may point forward. The second pass replaces each reference with
 * the number, and quoted section, and gathers a 1-based line fault for unknown chapters or
 * sections and for chapter numbers typed by hand.
 */
#include "ManualRefs.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace ManualRefs {

QString chapterNumber(int n)
{
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    QString s;
    // For 11: not 20 or more, so "十" then "一" gives 第十一章. For 20: "二十", with no units digit since
    // 20 % 10 is 0. For 5: just "五".
    if (n >= 20) s += digits[n / 10];
    if (n >= 10) s += u'十';
    if (n % 10 || n < 10) s += digits[n % 10];
    return QStringLiteral("第") + s + u'章';
}

Result resolve(const QString& source)
{
    Result r;
    QStringList lines = source.split(u'\n');
    static const QRegularExpression written(QStringLiteral("第[一二三四五六七八九十]+章"));
    // Group 1 is the title, group 2 the text after '#'; neither may contain ']'.
    static const QRegularExpression reference(QStringLiteral("\\[\\[([^\\]#]*)(?:#([^\\]]*))?\\]\\]"));
    const auto fault = [&](int line, const QString& what) {
        r.errors << QStringLiteral("manual.md:%1: %2").arg(line + 1).arg(what);
    };

    // Chapters and their sections, outside fenced blocks.
    QHash<QString, int> chapters;
    QHash<QString, QSet<QString>> sections;
    QString current;
    bool fenced = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines[i];
        // The fence line flips the state before the check, so an opening fence line is itself
        // skipped.
        if (l.startsWith(QLatin1String("```"))) fenced = !fenced;
        if (fenced) continue;
        if (l.startsWith(QLatin1String("# "))) {
            current = l.mid(2).trimmed();
            if (chapters.contains(current)) fault(i, QStringLiteral("two chapters called “%1”").arg(current));
            const int n = int(chapters.size()) + 1;
            chapters.insert(current, n);
            lines[i] = QStringLiteral("# ") + chapterNumber(n) + u' ' + current;
        } else if (l.startsWith(QLatin1String("## ")) || l.startsWith(QLatin1String("### "))) {
            // The title is taken after the first space. Sections before any chapter go under the
            // empty title.
            sections[current].insert(l.mid(l.indexOf(u' ') + 1).trimmed());
        }
    }

    fenced = false;
    for (int i = 0; i < lines.size(); ++i) {
        QString& l = lines[i];
        if (l.startsWith(QLatin1String("```"))) fenced = !fenced;
        // Headings are skipped because, once rewritten, they hold "第…章" and would fail the
        // hand-written check.
        if (fenced || l.startsWith(QLatin1String("# "))) continue;
        if (const auto m = written.match(l); m.hasMatch())
            fault(i, QStringLiteral("“%1” written by hand: refer to the chapter as [[its title]]").arg(m.captured()));
        QString out;
        int from = 0;
        for (auto it = reference.globalMatch(l); it.hasNext();) {
            const auto m = it.next();
            out += l.mid(from, m.capturedStart() - from);
            from = m.capturedEnd();
            const QString chapter = m.captured(1).trimmed();
            const QString section = m.captured(2).trimmed();
            const auto c = chapters.constFind(chapter);
            if (c == chapters.cend()) {
                fault(i, QStringLiteral("no chapter called “%1”").arg(chapter));
                // An unknown chapter keeps its reference text as written.
                out += m.captured();
                continue;
            }
            out += chapterNumber(*c);
            // Testing the whole match treats "[[title#]]" as a section reference too.
            if (m.captured().contains(u'#')) {
                if (!sections.value(chapter).contains(section))
                    fault(i, QStringLiteral("no section “%1” in chapter “%2”").arg(section, chapter));
                // [[Setup#Paths]], with Setup as chapter 2, becomes 第二章“Paths”一节.
                out += QStringLiteral("“") + section + QStringLiteral("”一节");
            }
        }
        out += l.mid(from);
        l = out;
    }
    r.text = lines.join(u'\n');
    return r;
}

}  // namespace ManualRefs

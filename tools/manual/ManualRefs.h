#pragma once
#include <QString>
#include <QStringList>

// The manual's source names its chapters only by their headings: a chapter heading is
// "# title", a reference is "[[title]]" or "[[title#section]]". Making the manual numbers
// the chapters and writes each reference as its chapter's number, so that no reference
// goes stale when chapters move or are added.
namespace ManualRefs {

struct Result {
    QString text;        // the source with numbered chapters and written references
    QStringList errors;  // one line per fault, naming the source line
};

// "第十一章" for 11.
QString chapterNumber(int n);
Result resolve(const QString& source);

}  // namespace ManualRefs

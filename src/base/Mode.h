#pragma once
#include <QString>

// What a window does with its record: add a new one, change one, or only look at it.
// A document window is in Add for a new document and in Edit on a recalled held one.
enum class Mode { Add, Edit, Browse };

// The word the clerk reads for a mode: the hidden mode label shows it, and captions
// such as "新增采购明细" begin with it. The only place these words are written.
inline QString modeText(Mode mode)
{
    switch (mode) {
    case Mode::Add: return QStringLiteral("新增");
    case Mode::Edit: return QStringLiteral("修改");
    case Mode::Browse: return QStringLiteral("浏览");
    }
    return {};
}

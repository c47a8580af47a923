// The document window's lines: reading them, writing one, deleting and changing one.
#include "documents/GuiDocumentWindow.h"

#include "base/Amounts.h"
#include "data/DataSource.h"
#include "data/TDM1.h"
#include "data/GuiGuard.h"
#include "tools/GuiDBGrid.h"
#include "base/GuiMsg.h"

#include <QLineEdit>

namespace {
// A line whose amount would take the document's total past the money limit is refused
// before anything is written.
std::optional<Refusal> pastLimit(Money total, Money removed, Money added)
{
    // When minus or plus gives an empty result, the total would pass the limit. A change removes
    // the old amount first and then adds the new rounded value.
    auto t = Amounts::minus(total, removed);
    if (t) t = Amounts::plus(*t, added.roundedToCents());
    if (t) return std::nullopt;
    return Refusal(Amounts::overLimit(QStringLiteral("总金额")));
}
}  // namespace

void TFdocument::dhChange()
{
    // Only a document being added reloads its lines when its number changes.
    if (mode() == Mode::Add) reopenLines();
}

void TFdocument::reopenLines(qint64 currentId)
{
    lines_->setSQL(Documents::linesSQL(kind_, mode()));
    lines_->setParams(Documents::linesParams(dh->text()));
    lines_->open();
    // A non-negative id reselects that row after the reload, and the grid's columns are applied
    // again.
    if (currentId >= 0) {
        for (int r = 0; r < lines_->recordCount(); ++r)
            if (lines_->value(r, QStringLiteral("id")).toLongLong() == currentId) lines_->setRecNo(r);
        DBGrid1->applyColumns();
    }
    // Totals are recomputed from every loaded line.
    retotal();
}

qint64 TFdocument::currentLineId() const
{
    if (!lines_->active() || lines_->recNo() < 0) return -1;
    return lines_->field(QStringLiteral("id")).toLongLong();
}

qint64 TFdocument::appendLine(const Documents::LineValues& values)
{
    qint64 id = -1;
    // A new line removes nothing from the current total and adds its value.
    if (refuse(pastLimit(totals_.amount, Money(), values.price))) return -1;
    // If the guarded write fails, nothing is shown and -1 is returned.
    if (!Guard::run(this, [&] { id = Documents::addLine(DM1->ADOC1, kind_, dh->text(), values); })) return -1;
    showNewLine(id);
    return id;
}

void TFdocument::showNewLine(qint64 id)
{
    // If the dataset was never opened, a full reload selects the new line. Otherwise only the new
    // row is appended and its amount is added to the totals.
    if (!lines_->active()) {
        reopenLines(id);
        return;
    }
    lines_->appendFrom(Documents::lineSQL(kind_), {{QStringLiteral("id"), id}});
    countLine(lines_->recNo(), 1);
}

bool TFdocument::changeCurrentLine(const Documents::LineValues& values)
{
    const qint64 id = currentLineId();
    if (id < 0) return false;
    const int row = lines_->recNo();
    const Money old = Money::fromVariant(lines_->value(row, kind_.amount));
    if (refuse(pastLimit(totals_.amount, old, values.price))) return false;
    qint64 holder = -1;
    if (!Guard::run(this, [&] { holder = Documents::changeLine(DM1->ADOC1, kind_, mode(), id, values); })) return false;
    // The old amount leaves the totals before either branch adds the new row back.
    countLine(row, -1);
    // A different id means the line was moved to a new record. The old row goes and the new one is
    // appended at the end.
    if (holder != id) {
        // A committed line of a held document is kept aside; its copy comes last.
        lines_->removeRow(row);
        showNewLine(holder);
        return true;
    }
    const int count = lines_->recordCount();
    lines_->refreshFrom(row, Documents::lineSQL(kind_), {{QStringLiteral("id"), id}});
    // If the refresh dropped the row, the row count changes and its amount is not counted back in.
    if (lines_->recordCount() == count) countLine(row, 1);
    return true;
}

void TFdocument::SB2Click()
{
    const qint64 id = currentLineId();
    if (id < 0) {
        refuse(Refusal(QStringLiteral("没有明细可删除！"), {}, Refusal::Box::Warning));
        return;
    }
    if (!Msg::okCancel(QStringLiteral("确定要删除此明细么？"))) return;
    Documents::deleteLine(DM1->ADOC1, kind_, mode(), id);
    const int row = lines_->recNo();
    // countLine reads the row's quantity and amount, so it must run before removeRow.
    countLine(row, -1);
    lines_->removeRow(row);
}

void TFdocument::SB3Click()
{
    if (currentLineId() < 0) {
        refuse(Refusal(QStringLiteral("没有明细可修改！"), {}, Refusal::Box::Warning));
        return;
    }
    changeLine();
}

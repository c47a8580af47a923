#include "base/GuiAmountEdit.h"

#include "base/EventHook.h"
#include "base/GuiMsg.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace AmountEdit {
namespace {

class AmountValidator : public QValidator {
public:
    AmountValidator(QObject* parent, bool minus) : QValidator(parent), minus_(minus) {}
    State validate(QString& input, int&) const override { return acceptsText(input, minus_) ? Acceptable : Invalid; }

private:
    bool minus_;
};

// "　　单价：" names the field 单价.
QString labelOf(QLineEdit* edit)
{
    for (const QLabel* l : edit->window()->findChildren<QLabel*>()) {
        if (l->buddy() != edit) continue;
        QString t = l->text().trimmed();
        while (t.endsWith(u':') || t.endsWith(u'：')) t.chop(1);
        return t.remove(QChar(0x3000)).trimmed();
    }
    return edit->objectName();
}

}  // namespace

bool acceptsText(const QString& text, bool minus)
{
    int i = minus && text.startsWith(u'-') ? 1 : 0;
    bool point = false;
    int places = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.') {
            if (point) return false;
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            if (!point && (places > 0 || c != u'0')) ++places;
        } else {
            return false;
        }
    }
    return places <= Money::kIntegerPlaces;
}

void filterKeys(QLineEdit* edit, bool minus)
{
    // Input methods would compose text past the validator's judgement; amounts need none.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->setValidator(new AmountValidator(edit, minus));
}

void filterKeysZeroWhenEmpty(QLineEdit* edit)
{
    filterKeys(edit);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& t) {
        if (t.trimmed().isEmpty()) edit->setText(QStringLiteral("0"));
    });
}

void onLeave(QLineEdit* edit, std::function<QString(const QString&)> rewrite)
{
    hookEvents(edit, [edit, rewrite = std::move(rewrite)](QEvent* e) {
        if (e->type() != QEvent::FocusOut) return false;
        // Switching windows or opening the edit's context menu is not leaving it.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason) return false;
        const QString t = rewrite(edit->text());
        if (t != edit->text()) edit->setText(t);
        return false;
    });
}

QString notAnAmount(const QString& caption) { return caption + QStringLiteral("不是有效的金额！"); }

std::optional<Money> read(QLineEdit* edit, const QString& caption)
{
    const auto m = Money::parse(edit->text());
    if (m) return m;
    Msg::info(notAnAmount(caption.isEmpty() ? labelOf(edit) : caption));
    edit->setFocus();
    return std::nullopt;
}

bool readAll(std::initializer_list<QLineEdit*> edits)
{
    for (QLineEdit* e : edits)
        if (!read(e)) return false;
    return true;
}

}  // namespace AmountEdit

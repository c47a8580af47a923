#pragma once
#include <QColor>
#include <QLabel>

// A label that works like a link: hand cursor, a hover colour for its text, and
// click and double-click signals. A double-click clicks once, then double-clicks,
// and does not reach the label's parent.
class TClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit TClickLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // The text colour at rest (invalid: the window text colour) and under the mouse.
    void setColors(const QColor& normal, const QColor& hover);
    bool hovered() const { return hovered_; }

    static inline const QColor kGreen = QColor(0x00, 0x80, 0x00);

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void setHovered(bool on);

    QColor normal_;
    QColor hover_ = kGreen;
    bool hovered_ = false;
    bool inDoubleClick_ = false;
};

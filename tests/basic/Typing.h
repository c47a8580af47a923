#pragma once
#include <QString>
#include <QTest>
#include <QWidget>

// Types text key by key as a person does; QTest::keyClicks takes ASCII only.
inline void typeText(QWidget* w, const QString& text)
{
    for (QChar ch : text) {
        if (ch.unicode() < 128) {
            QTest::keyClick(w, ch.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

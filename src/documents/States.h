#pragma once
#include <QVariantMap>

// The words stored for the state of a document (shbj of its header and of payment rows)
// and of its lines (bj).
namespace States {

inline const QString kHeld = QStringLiteral("未审核");
inline const QString kPosted = QStringLiteral("已审核");

// A line entered in the window and not yet saved with its document.
inline const QString kEntered = QStringLiteral("dz");
// A line saved with its document.
inline const QString kCommitted = QStringLiteral("yz");
// A saved line deleted while its held document is being changed: kept for an abandon.
inline const QString kDeleted = QStringLiteral("ds");

// `params` and the words above as the statements name them: :held, :posted, :entered,
// :committed and :deleted (a statement binds those it names).
inline QVariantMap withStates(QVariantMap params = {})
{
    params.insert(QStringLiteral("held"), kHeld);
    params.insert(QStringLiteral("posted"), kPosted);
    params.insert(QStringLiteral("entered"), kEntered);
    params.insert(QStringLiteral("committed"), kCommitted);
    params.insert(QStringLiteral("deleted"), kDeleted);
    return params;
}

}  // namespace States

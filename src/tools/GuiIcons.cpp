/*
 * Looks up pictures by standard icon name in one fixed icon theme, and sets a tool button to show
 * its picture above its caption at 24 by 24 pixels.
 */
#include "tools/GuiIcons.h"

#include <QStandardPaths>
#include <QToolButton>

namespace Icons {

QIcon picture(const QString& name)
{
    // The static initialiser runs once, on the first call, so the search paths and theme are set
    // before any lookup and are never appended twice.
    static const bool themed = [] {
        // Without a desktop's platform theme Qt looks only in its resources.
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() +
                                   QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                             QStringLiteral("icons"), QStandardPaths::LocateDirectory));
        QIcon::setThemeName(QStringLiteral("Adwaita"));
        return true;
    }();
    Q_UNUSED(themed);
    return QIcon::fromTheme(name);
}

void pictureAbove(QToolButton* button, const QString& name)
{
    button->setIcon(picture(name));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

}  // namespace Icons

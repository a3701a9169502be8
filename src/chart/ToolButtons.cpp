/*
 * Sets up a tool-bar button, either the given one or a new one owned by the bar. The button gets
 * its object name, a code-drawn icon of the given pixel size, a flat look and no keyboard focus,
 * and is then appended to the bar.
 */
#include "chart/ToolButtons.h"

#include "chart/ToolIcons.h"

#include <QIcon>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

namespace velmar {

QToolButton* AddToolButton(QToolBar* bar, const char* name, const char* icon, QToolButton* button, int size)
{
    QToolButton* b = button ? button : new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(QIcon(QPixmap::fromImage(ToolIcon(QString::fromLatin1(icon), size))));
    b->setIconSize(QSize(size, size));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(b);
    return b;
}

} // namespace velmar

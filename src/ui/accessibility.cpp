// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/design_stage.h"
#include "ui/program_window.h"
#include "ui/widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

namespace velmora::ui {

namespace {
const char* const Decorative_property = "velmora_decorative";
// The window's one speaker of sentences (Announce).
const char* const Announcer_name = "Screen_reader_announcer";

bool Is_plain_widget(const QObject* o)
{
    return o->metaObject() == &QWidget::staticMetaObject || o->metaObject() == &QFrame::staticMetaObject;
}

// A screen, or a panel on it: its accessible children are its controls.
class Screen_part final : public QAccessibleWidget {
public:
    Screen_part(QWidget* w, QAccessible::Role role)
        : QAccessibleWidget(w, role)
    {
    }

    int childCount() const override { return static_cast<int>(controls().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> c = controls();
        return index >= 0 && index < c.size() ? QAccessible::queryAccessibleInterface(c[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() ? static_cast<int>(controls().indexOf(qobject_cast<QWidget*>(child->object())))
                                        : -1;
    }

private:
    QList<QWidget*> controls() const
    {
        QList<QWidget*> list;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || Is_decorative(w) || w->objectName() == QLatin1String(Announcer_name))
                continue;
            // Of the window's pages only the one shown is there to read.
            if (w->isHidden() && qobject_cast<Design_stage*>(w))
                continue;
            // A shown control that something lies over cannot be used.
            if (!w->isHidden() && !Is_reachable(w))
                continue;
            list.append(w);
        }
        return list;
    }
};

QAccessibleInterface* Screen_part_factory(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (qobject_cast<Program_window*>(w))
        return new Screen_part(w, QAccessible::Window);
    if (w->objectName() == QLatin1String(Announcer_name))
        return new QAccessibleWidget(w, QAccessible::Notification);
    if (qobject_cast<Design_stage*>(w))
        return new Screen_part(w, w->isWindow() ? QAccessible::Window : QAccessible::Pane);
    if (qobject_cast<Radio_group*>(w))
        return new Screen_part(w, QAccessible::Grouping);
    if (Is_plain_widget(w) && !w->isWindow())
        return new Screen_part(w, QAccessible::Pane);
    return nullptr;
}
} // namespace

void Install_accessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(Screen_part_factory);
    installed = true;
}

void Set_decorative(QWidget* w)
{
    w->setProperty(Decorative_property, true);
}

bool Is_decorative(const QWidget* w)
{
    if (w->property(Decorative_property).toBool())
        return true;
    // Pictures, frames and covers show or block; they are not controls, unless
    // a picture tells something (it has a hint).
    if (qobject_cast<const Picture*>(w))
        return w->toolTip().isEmpty();
    if (qobject_cast<const Shape*>(w) || qobject_cast<const Bevel*>(w))
        return true;
    if (auto* hotspot = qobject_cast<const Hotspot*>(w))
        return hotspot->accessibleName().isEmpty();
    // An empty plain panel or frame only colours the screen.
    return Is_plain_widget(w) && w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

bool Is_reachable(const QWidget* w)
{
    // What lies over a control is looked for on its own page, shown or not.
    const QWidget* page = w->window();
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const Design_stage*>(p))
            page = p;
    if (page == w)
        return true;
    const QPoint middle = w->mapTo(page, w->rect().center());
    const QWidget* hit = page->childAt(middle);
    // A control that lets clicks through is reached when nothing else is over it.
    if (!hit || hit == w || w->isAncestorOf(hit)
        || (w->testAttribute(Qt::WA_TransparentForMouseEvents) && hit->isAncestorOf(w)))
        return true;
    // A panel is reached when any of its controls is, though a text laid
    // over its middle hides the panel itself (the menu's information panel).
    if (Is_plain_widget(w))
        for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isHidden() && !Is_decorative(child) && Is_reachable(child))
                return true;
    return false;
}

void Announce(const QString& sentence)
{
    QWidget* focused = QApplication::focusWidget();
    QWidget* window = focused ? focused->window() : QApplication::activeWindow();
    if (!window || sentence.trimmed().isEmpty())
        return;
    auto* announcer = window->findChild<QWidget*>(QLatin1String(Announcer_name), Qt::FindDirectChildrenOnly);
    if (!announcer) {
        // Draws nothing, takes no click and no focus: only a screen reader knows it.
        announcer = new QWidget(window);
        announcer->setObjectName(QLatin1String(Announcer_name));
        announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
        announcer->setFocusPolicy(Qt::NoFocus);
        announcer->setGeometry(0, 0, 1, 1);
    }
    // A notification that appears is spoken whatever has the focus; shown
    // again, the same sentence is heard again.
    announcer->hide();
    announcer->setAccessibleName(sentence);
    announcer->show();
    announcer->lower();
}

} // namespace velmora::ui

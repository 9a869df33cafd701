// SPDX-FileCopyrightText: 2026 The Kazoumi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "announcer.h"
#include "widgets/imagebox.h"

#include <QAbstractButton>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace accessibility {

namespace {

// Dynamic properties that mark the widgets with a text of their own.
constexpr char dieProperty[] = "accessibleDie";
constexpr char clickableProperty[] = "accessibleClickable";
constexpr char scoreFieldProperty[] = "accessibleScoreField";
constexpr char emptyFieldProperty[] = "accessibleEmptyField";
constexpr char heldDieProperty[] = "accessibleHeldDie";
constexpr char boxFieldProperty[] = "accessibleBoxField";
constexpr char menuNameProperty[] = "accessibleMenuName";

// Qt asks for the Name when a screen reader reads the die, so the text always follows the die's
// current tag; every other text is Qt's own.
class DieInterface : public QAccessibleWidget {
public:
    explicit DieInterface(ImageBox* die) : QAccessibleWidget(die, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // The factory makes this interface only for an ImageBox carrying dieProperty, so the
        // static cast matches the widget it wraps.
        const auto* die = static_cast<const ImageBox*>(widget());
        return dieText(die->property(dieProperty).toString(), die->tag());
    }
};

// A picture marked clickable: its name is the plain accessible name that describeClickablePicture
// set, and pressing it through assistive technology emits the picture's clicked signal as a mouse
// click would.
class ClickablePictureInterface : public QAccessibleWidget {
public:
    explicit ClickablePictureInterface(ImageBox* picture)
        : QAccessibleWidget(picture, QAccessible::Button) {}

    QStringList actionNames() const override {
        // The press action comes first, ahead of whatever actions Qt's widget interface already
        // offers.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction())
            emit static_cast<ImageBox*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

class ScoreFieldInterface : public QAccessibleWidget {
public:
    explicit ScoreFieldInterface(QLabel* field)
        : QAccessibleWidget(field, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* field = static_cast<const QLabel*>(widget());
        return scoreFieldText(field->property(scoreFieldProperty).toString(), field->text(),
                              field->property(emptyFieldProperty).toString());
    }
};

// A hold box or a box of the score sheet: a check box or a button like Qt's own, whose name
// follows the game. A hold box tells the face of its die once the die was thrown; a used box tells
// the score it took.
class GameButtonInterface : public QAccessibleWidget {
public:
    // The role is fixed when the interface is made: a checkable button (a hold box) reads as a
    // check box, any other as a button.
    explicit GameButtonInterface(QAbstractButton* button)
        : QAccessibleWidget(button,
                            button->isCheckable() ? QAccessible::CheckBox : QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QAbstractButton* control = button();
        const QString name = control->accessibleName();
        // The held die is tried first: with a die whose tag is "5", "Garder le dé 2" reads "Garder
        // le dé 2 : 5"; while the tag is empty the die adds nothing.
        if (const auto* die =
                qobject_cast<ImageBox*>(control->property(heldDieProperty).value<QObject*>());
            die && !die->tag().isEmpty())
            return dieText(name, die->tag());
        // Otherwise the score comes from the sibling QLabel whose object name boxFieldProperty
        // holds: a field showing "25" makes "Full" read "Full : 25 points"; an empty field leaves
        // the bare name.
        if (const auto* field = control->parentWidget()->findChild<QLabel*>(
                control->property(boxFieldProperty).toString(), Qt::FindDirectChildrenOnly);
            field && !field->text().isEmpty())
            return scoreFieldText(name, field->text(), QString());
        return name;
    }

    // Qt's widget state is kept, with checkable, checked and pressed taken from the button itself.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton* control = button();
        s.checkable = control->isCheckable();
        s.checked = control->isChecked();
        s.pressed = control->isDown();
        return s;
    }

    QStringList actionNames() const override {
        // A disabled button offers none of the game's actions, only those Qt's widget interface
        // adds.
        QStringList names;
        if (button()->isEnabled())
            names << (button()->isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // Either action name clicks the button, so a toggle sent to a plain button or a press sent
        // to a check box still works while it is enabled.
        if (button()->isEnabled() && (action == toggleAction() || action == pressAction()))
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A menu's title in the menu bar, with a name of its own: Qt names it after its caption, which
// can be no word at all. Otherwise it is the menu bar's item as Qt makes it: it opens its menu.
class MenuTitleInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuTitleInterface(QAction* title) : m_title(title) {}

    // The interface holds only while the QAction lives (the QPointer turns null when it is
    // deleted) and its menu's parent is a menu bar.
    bool isValid() const override { return m_title && menuBar(); }
    QObject* object() const override { return m_title; }
    QWindow* window() const override { return menuBar()->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menuBar());
    }
    // The title's one child is its menu, at index 0.
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(m_title->menu()) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == m_title->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        // The name is the one nameMenu stored, not the caption; every other text is empty, and
        // setText below ignores any change.
        return t == QAccessible::Name ? m_title->property(menuNameProperty).toString() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The action's geometry inside the menu bar, moved to screen coordinates.
    QRect rect() const override {
        const QMenuBar* bar = menuBar();
        const QRect inBar = bar->actionGeometry(m_title);
        return {bar->mapToGlobal(inBar.topLeft()), inBar.size()};
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    // The state is built from nothing: only these four flags are ever set, hasPopup always.
    QAccessible::State state() const override {
        QAccessible::State s;
        const QMenuBar* bar = menuBar();
        s.invisible = !bar->isVisible();
        s.focused = bar->activeAction() == m_title;
        s.disabled = !m_title->isEnabled();
        s.hasPopup = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the action interface is offered; any other interface type gets nullptr.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& action) override {
        // Making the title the bar's active action opens its menu; a disabled title ignores the
        // request.
        if (action == showMenuAction() && m_title->isEnabled())
            menuBar()->setActiveAction(m_title);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenuBar* menuBar() const {
        // qobject_cast yields nullptr when the menu's parent is no menu bar, and the title or menu
        // being gone also yields nullptr.
        return m_title && m_title->menu() ? qobject_cast<QMenuBar*>(m_title->menu()->parent())
                                          : nullptr;
    }

    QPointer<QAction> m_title;
};

#if !KAZOUMI_ANNOUNCEMENT_EVENT
// The announcer, as a notification whose name is the last message said.
class NotificationInterface : public QAccessibleObject {
public:
    // Wraps the Announcer object itself; its name is whatever flush last put together.
    explicit NotificationInterface(Announcer* announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override {
        // Its parent is the announcer's status line, so that a screen reader finds the
        // notification inside a status bar.
        return QAccessible::queryAccessibleInterface(announcer()->statusLine());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? announcer()->message() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    Announcer* announcer() const { return static_cast<Announcer*>(object()); }
};

// Orca 43 says "notification" before the message, unless the notification lies in a status bar,
// as the messages of a window's status line do: the announcer's notification lies in a status
// bar of its own, which nothing shows and the window does not count among its children.
class StatusLineInterface : public QAccessibleObject {
public:
    // Wraps the status line object, a child of the Announcer, making the chain window, status
    // line, announcer.
    explicit StatusLineInterface(QObject* line) : QAccessibleObject(line) {}

    QAccessibleInterface* parent() const override {
        // The status line's parent is the Announcer, and the Announcer's parent is the window.
        return QAccessible::queryAccessibleInterface(object()->parent()->parent());
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(object()->parent()) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == object()->parent() ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }
};
#endif

// The program's one accessibility factory: every interface above, for the objects marked for it.
QAccessibleInterface* makeInterface(const QString&, QObject* object) {
    // The checks run in order, first match winning: an ImageBox marked both as a die and as
    // clickable becomes a DieInterface.
    if (auto* title = qobject_cast<QAction*>(object);
        title && title->property(menuNameProperty).isValid())
        return new MenuTitleInterface(title);
    if (auto* die = qobject_cast<ImageBox*>(object); die && die->property(dieProperty).isValid())
        return new DieInterface(die);
    if (auto* picture = qobject_cast<ImageBox*>(object);
        picture && picture->property(clickableProperty).toBool())
        return new ClickablePictureInterface(picture);
    if (auto* field = qobject_cast<QLabel*>(object);
        field && field->property(scoreFieldProperty).isValid())
        return new ScoreFieldInterface(field);
    // A button with either mark is a game button; GameButtonInterface::text tries the held die
    // before the box field.
    if (auto* button = qobject_cast<QAbstractButton*>(object);
        button && (button->property(heldDieProperty).isValid() ||
                   button->property(boxFieldProperty).isValid()))
        return new GameButtonInterface(button);
#if !KAZOUMI_ANNOUNCEMENT_EVENT
    // The Announcer itself, then its status line: the second test asks the parent whether this
    // object is the status line it made.
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new NotificationInterface(announcer);
    if (auto* announcer = qobject_cast<Announcer*>(object->parent());
        announcer && announcer->statusLine() == object)
        return new StatusLineInterface(object);
#endif
    // nullptr leaves the object to Qt's other factories and its default interfaces.
    return nullptr;
}

} // namespace

void install() {
    // A function-local static is initialised once, so later calls to install() never register the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

// The name goes into a property rather than the accessible name: DieInterface joins it to the
// die's current face only when asked.
void describeDie(ImageBox* die, const QString& name) { die->setProperty(dieProperty, name); }

void describeClickablePicture(ImageBox* picture, const QString& name) {
    picture->setProperty(clickableProperty, true);
    picture->setAccessibleName(name);
}

// Both texts wait on the label; ScoreFieldInterface picks one or the other by whether the label
// shows a score at the time it is read.
void describeScoreField(QLabel* field, const QString& boxName, const QString& whenEmpty) {
    field->setProperty(scoreFieldProperty, boxName);
    field->setProperty(emptyFieldProperty, whenEmpty);
}

// The mark goes on before the name: naming a control makes its interface at once when assistive
// technology listens.
void describeHoldBox(QAbstractButton* hold, ImageBox* die, const QString& name) {
    // The die is stored as a QObject* so that GameButtonInterface can take it out of the QVariant
    // and qobject_cast it back to an ImageBox.
    hold->setProperty(heldDieProperty, QVariant::fromValue<QObject*>(die));
    hold->setAccessibleName(name);
}

void describeBox(QAbstractButton* box, const QString& fieldName, const QString& name) {
    box->setProperty(boxFieldProperty, fieldName);
    box->setAccessibleName(name);
}

void nameMenu(QMenu* menu, const QString& name) {
    // The property goes on the menu's menuAction, which is the object the factory is asked about
    // for the title in the menu bar.
    menu->menuAction()->setProperty(menuNameProperty, name);
    menu->setAccessibleName(name);
}

void nameChanged(QObject* object) {
    // The event goes through tell(), so a test's listener hears it instead of Qt.
    QAccessibleEvent event(object, QAccessible::NameChanged);
    tell(&event);
}

namespace {
// No listener by default: events go to Qt's accessibility.
Listener listener = nullptr;
} // namespace

// A listener counts as listening even where Qt's accessibility is inactive, so a test hears
// everything the game would say.
bool listening() { return listener || QAccessible::isActive(); }

void tell(QAccessibleEvent* event) {
    // A listener takes the event in Qt's place; Qt then never receives it.
    if (listener)
        listener(event);
    else
        QAccessible::updateAccessibility(event);
}

void setListener(Listener newListener) { listener = newListener; }

// "Dé 1" with an empty tag reads "Dé 1 : pas encore lancé"; with tag "4" it reads "Dé 1 : 4".
QString dieText(const QString& name, const QString& tag) {
    if (tag.isEmpty())
        return QStringLiteral("%1 : pas encore lancé").arg(name);
    return QStringLiteral("%1 : %2").arg(name, tag);
}

// French counts 0 and 1 in the singular: "0 point", "1 point", "2 points".
QString pointsText(const QString& number) {
    // Only the exact strings "0" and "1" are singular: "10" gives "10 points".
    const bool singular = number == u'0' || number == u'1';
    return QStringLiteral("%1 %2").arg(number, singular ? QStringLiteral("point")
                                                        : QStringLiteral("points"));
}

QString scoreFieldText(const QString& boxName, const QString& score, const QString& whenEmpty) {
    // An empty score gives whenEmpty as it is, with no count of points: "Full" with "" and "libre"
    // reads "Full : libre".
    return QStringLiteral("%1 : %2").arg(boxName, score.isEmpty() ? whenEmpty : pointsText(score));
}

QString diceText(const std::array<QString, gamenumbers::diceCount>& tags,
                 const std::array<bool, gamenumbers::diceCount>& held) {
    QStringList faces;
    // Each held face gets " gardé" after it; the faces stay in the dice's order.
    for (std::size_t i = 0; i < tags.size(); ++i)
        faces << (held[i] ? QStringLiteral("%1 gardé").arg(tags[i]) : tags[i]);
    return QStringLiteral("Dés : %1.").arg(faces.join(QStringLiteral(", ")));
}

QString rollsUsedUpText() {
    return QStringLiteral("Les trois lancers sont joués : choisissez une case.");
}

QString scoreText(const QString& boxName, const QString& score, const QString& bonus,
                  const QString& total) {
    // whenEmpty is empty here: the box has just been scored, so its label already shows a number.
    QStringList parts{scoreFieldText(boxName, score, QString())};
    if (!bonus.isEmpty())
        parts << bonus;
    // A still-empty total reads "Total : 0 point"; a bonus text "Bonus : 35 points" sits between
    // the box and the total, every part ending in a full stop.
    parts << scoreFieldText(QStringLiteral("Total"), total, pointsText(QStringLiteral("0")));
    return parts.join(QStringLiteral(". ")) + u'.';
}

QString newGameText() { return QStringLiteral("Nouvelle partie."); }

QString gameOverText(const QString& total) {
    // "1" gives "Partie terminée : 1 point."
    return QStringLiteral("Partie terminée : %1.").arg(pointsText(total));
}

} // namespace accessibility

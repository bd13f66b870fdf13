// SPDX-License-Identifier: MIT
#include "EditorWindow.h"

#include "EditorActions.h"
#include "EditorCallTable.h"
#include "EditorHistory.h"
#include "EditorClipboard.h"
#include "EditorKeyRouting.h"
#include "EditorLanguage.h"
#include "EditorObjectList.h"
#include "EditorRecentFiles.h"
#include "EditorZoom.h"
#include "ModuleLoader.h"
#include "ObjectListModel.h"
#include "PanelRangeCheck.h"
#include "SceneAutosave.h"
#include "SceneFileWatcher.h"
#include "tsAddObjectCommand.h"
#include "tsClassInfo.h"
#include "tsCustomView.h"
#include "tsFileSaver.h"
#include "tsGenericView.h"
#include "tsMissingFiles.h"
#include "tsObject.h"
#include "tsScene.h"
#include "tsSceneEdit.h"
#include "tsSceneFragment.h"
#include "tsTabStops.h"
#include "tsToolBasedEditor.h"
#include "tsPasteObjectsCommand.h"
#include "tsRemoveObjectCommand.h"
#include "tsUndoCommand.h"
#include "tsValueCommand.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <QUndoView>
#include <QVBoxLayout>

#include <algorithm>
#include <unordered_set>

namespace {

// "Ball" for one object, "3 objects" for more, as commands name what they did.
QString whatIsNamed(const std::vector<tsObject*>& objects)
{
    // front() needs at least one object; copy, cut and paste check for an empty list before they
    // come here.
    return objects.size() == 1 ? QString::fromUtf8(objects.front()->getName())
                               : EditorWindow::tr("%1 objects").arg(objects.size());
}

// The first few objects' names, then how many more there are: a selection
// of thousands keeps a question short enough to read.
QString namesOf(const std::vector<tsObject*>& objects)
{
    constexpr size_t shown = 5;
    QStringList names;
    for (size_t i = 0; i < objects.size() && i < shown; ++i)
        names << QString::fromUtf8(objects[i]->getName());
    // With seven objects five are named and 7 - 5 = 2 are counted, which gives "and 2 more"; with
    // exactly five nothing is added.
    if (objects.size() > shown)
        names << EditorWindow::tr("and %n more", nullptr, int(objects.size() - shown));
    return names.join(QStringLiteral(", "));
}

const char* const geometryKey = "window/geometry";
const char* const stateKey = "window/state";
const char* const mainSplitterKey = "window/mainSplitter";
const char* const rightSplitterKey = "window/rightSplitter";

// The desktop's key for a standard command, else the usual one: a bare X
// server, and the offscreen platform, define none for Save As and Quit.
QKeySequence standardKey(QKeySequence::StandardKey key, const QKeySequence& usual)
{
    const QKeySequence keys(key);
    return keys.isEmpty() ? usual : keys;
}

} // namespace

// Builds the widgets, then the menus, the key routing, the file watcher and the autosave, and ends
// with an empty untitled scene, so that currentScene and currentEditor are set before a command
// can run.
EditorWindow::EditorWindow(const ModuleLoader& module, QWidget* parent)
    : tessoraWindow(parent)
    , module(module)
    , objects(new EditorObjectList)
    , panelArea(new QVBoxLayout)
    , emptySceneHint(new QLabel)
    , calls(new EditorCallTable)
    , mainSplitter(new QSplitter(Qt::Horizontal))
    , rightSplitter(new QSplitter(Qt::Vertical))
{
    setWindowIcon(QIcon(QStringLiteral(":/overlay-editor/overlay-editor.svg")));
    emptySceneHint->setObjectName(QStringLiteral("EmptySceneHint"));
    emptySceneHint->setAlignment(Qt::AlignCenter);

    auto* panelHolder = new QWidget;
    panelArea->setContentsMargins(0, 0, 0, 0);
    panelArea->addWidget(emptySceneHint);
    panelHolder->setLayout(panelArea);

    mainSplitter->setObjectName(QStringLiteral("MainSplitter"));
    rightSplitter->setObjectName(QStringLiteral("RightSplitter"));
    rightSplitter->addWidget(panelHolder);
    rightSplitter->addWidget(calls);
    rightSplitter->setStretchFactor(0, 3);
    rightSplitter->setStretchFactor(1, 1);
    rightSplitter->setSizes({ 500, 180 });
    mainSplitter->addWidget(objects);
    mainSplitter->addWidget(rightSplitter);
    mainSplitter->setStretchFactor(1, 1);
    mainSplitter->setSizes({ 220, 800 });
    setCentralWidget(mainSplitter);
    resize(1100, 760);
    // updateSelectionCount writes to this label as soon as retranslate runs below, so it has to
    // exist before that.
    selectionCount = new QLabel;
    selectionCount->setObjectName(QStringLiteral("SelectionCount"));
    statusBar()->addPermanentWidget(selectionCount);
    history = new EditorHistory(this);
    addDockWidget(Qt::RightDockWidgetArea, history);
    // Hidden at first; restoreLayout can show it again, as Qt finds the dock in the saved window
    // state by its object name.
    history->hide();
    connect(history, &EditorHistory::jumped, this, &EditorWindow::showStepObject);

    // retranslate goes through the actions made here, so the two calls cannot change places.
    createMenus();
    retranslate();
    connect(objects, &EditorObjectList::selectionChanged, this, &EditorWindow::showSelection);
    keys = new EditorKeyRouting(this, [this] {
        // Without a panel the list of stops is empty and value(0) gives null, so F6 passes over
        // this pane and Tab finds no stop in it.
        const QList<QWidget*> stops = currentPanel ? tsTabStops::of(*currentPanel) : QList<QWidget*>();
        return QList<EditorKeyRouting::Pane>{ { objects, objects->view(), { objects->filterBox(), objects->view() } },
                                              { currentPanel.data(), stops.value(0), stops },
                                              { calls, calls, { calls } },
                                              { history, history->view(), { history->view() } } };
    });
    fileWatcher = new SceneFileWatcher(this);
    connect(fileWatcher, &SceneFileWatcher::changed, this, &EditorWindow::askAboutDiskChange);
    autosave = new SceneAutosave(this);
    connect(autosave, &SceneAutosave::writeFailed, this,
            [this](const QString& error) { statusBar()->showMessage(tr("Autosave failed: %1").arg(error)); });
    // Comes last because install hands the new scene to the history, the file watcher and the
    // autosave made above.
    install(std::make_unique<tsScene>(), QString());
}

EditorWindow::~EditorWindow()
{
    // Panels come from the module and go before the scene they show; the
    // session's steps hold objects of the scene's classes and go before it.
    delete currentPanel;
    // The order is that of showView: first the view, then the class information it was made with.
    sharedCalls.reset();
    currentEditor.reset();
    // A clean end: nothing is left to recover.
    autosave->finish();
}

// Builds the menus from tables of named items. Other methods find actions and menus by these
// names, so a name changed here has to change in updateUndoActions, updateObjectActions,
// addLanguageMenu and the loops below as well.
void EditorWindow::createMenus()
{
    using Item = EditorActions::Item;
    // QT_TR_NOOP only marks the texts below and translates nothing here; Qt files them under this
    // class's name, which is the context passed along.
    actions = std::make_unique<EditorActions>(menuBar(), staticMetaObject.className());
    actions->add({
        Item::menu("menuFile", QT_TR_NOOP("&File")),
        Item::command("actionNew", QT_TR_NOOP("&New"), QKeySequence::New, command(&EditorWindow::newScene)),
        Item::command("actionOpen", QT_TR_NOOP("&Open..."), QKeySequence::Open, command(&EditorWindow::open)),
        Item::submenu("menuOpenRecent", QT_TR_NOOP("Open &Recent"),
                      [this](QMenu* menu) {
                          EditorRecentFiles::fill(menu, [this](const QString& path) {
                              // Typing still in the panel has to reach the scene first; otherwise
                              // maySkipChanges in openRecent could see an unmodified scene and let
                              // the typing go without a question.
                              commitEdit();
                              openRecent(path);
                          });
                      }),
        Item::separator(),
        Item::command("actionSave", QT_TR_NOOP("&Save"), QKeySequence::Save, command(&EditorWindow::save)),
        Item::command("actionSaveAs", QT_TR_NOOP("Save &As..."),
                      standardKey(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
                      command(&EditorWindow::saveAs)),
        Item::separator(),
        Item::command("actionQuit", QT_TR_NOOP("&Quit"), standardKey(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)),
                      [this] { close(); }),
        Item::menu("menuEdit", QT_TR_NOOP("&Edit")),
        Item::command("actionUndo", QT_TR_NOOP("&Undo"), QKeySequence::Undo, command(&EditorWindow::undo)),
        Item::command("actionRedo", QT_TR_NOOP("&Redo"), QKeySequence::Redo, command(&EditorWindow::redo)),
        Item::command("actionHistory", QT_TR_NOOP("&History"), QKeySequence(Qt::CTRL | Qt::Key_H), [this] { history->showSteps(); }),
        Item::separator(),
        Item::command("actionCut", QT_TR_NOOP("Cu&t"), QKeySequence::Cut, command(&EditorWindow::cutObjects)),
        Item::command("actionCopy", QT_TR_NOOP("&Copy"), QKeySequence::Copy, command(&EditorWindow::copyObjects)),
        Item::command("actionPaste", QT_TR_NOOP("&Paste"), QKeySequence::Paste, command(&EditorWindow::pasteObjects)),
        Item::separator(),
        Item::command("actionFilter", QT_TR_NOOP("&Filter Objects"), standardKey(QKeySequence::Find, QKeySequence(Qt::CTRL | Qt::Key_F)),
                      [this] { objects->focusFilter(); }),
    });
    // Takes a callback instead of a pointer, since showView deletes the panel and puts another in
    // its place.
    zoom = new EditorZoom(this, menuBar(), [this] { return currentPanel.data(); });
    actions->add({
        Item::menu("menuObject", QT_TR_NOOP("&Object")),
        Item::submenu("menuAddObject", QT_TR_NOOP("&Add"), [this](QMenu* menu) { fillAddMenu(menu); }),
        Item::command("actionDuplicate", QT_TR_NOOP("&Duplicate"), QKeySequence(), command(&EditorWindow::duplicateObject))
            .keyNamed(QT_TR_NOOP("Ctrl+D")),
        Item::command("actionRename", QT_TR_NOOP("Re&name..."), QKeySequence(Qt::Key_F2), command(&EditorWindow::renameObject)),
        Item::command("actionRemove", QT_TR_NOOP("&Remove"), QKeySequence::Delete, command(&EditorWindow::removeObject)),
        Item::separator(),
        Item::command("actionMoveUp", QT_TR_NOOP("Move &Up"), QKeySequence(Qt::ALT | Qt::Key_Up),
                      command([this] { moveObject(-1); })),
        Item::command("actionMoveDown", QT_TR_NOOP("Move Do&wn"), QKeySequence(Qt::ALT | Qt::Key_Down),
                      command([this] { moveObject(1); })),
        Item::menu("menuHelp", QT_TR_NOOP("&Help")),
        Item::command("actionAbout", QT_TR_NOOP("&About overlay-editor"), QKeySequence(), [this] { about(); }),
    });
    // F2 and Delete edit table cells and text in the panel, Alt+Up and
    // Alt+Down move table rows and open drop lists; there they stay the
    // panel's, and name the object only where the object list has the focus.
    for (const char* name : { "actionRename", "actionRemove", "actionMoveUp", "actionMoveDown" })
        actions->action(name)->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A shortcut limited to a widget works only where the action has been added to that widget, so
    // this loop is what makes F2, Delete and the Alt keys act in the object list. The same
    // actions, in this order, make up the list's context menu.
    for (const char* name : { "actionCut", "actionCopy", "actionPaste", "actionRename", "actionRemove", "actionDuplicate",
                              "actionMoveUp", "actionMoveDown" })
        objects->view()->addAction(actions->action(name));
    objects->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Runs once from the constructor, before a scene is open, and again from changeEvent when the
// language changes.
void EditorWindow::retranslate()
{
    updateSelectionCount();
    actions->retranslate();
    calls->retranslate();
    objects->retranslate();
    history->retranslate();
    updateEmptySceneHint();
    if (currentEditor) {
        // Undo and Redo carry the name of a step in their texts, so they are composed again after
        // the actions have been retranslated.
        updateUndoActions();
        updateTitle();
    }
}

// Every object gets a view (the module's panel or the generic one), so the
// area stands empty only when there is nothing to show: then it says how to
// get something.
void EditorWindow::updateEmptySceneHint()
{
    // The constructor gets here through retranslate while currentScene is still null; the hint is
    // blank then, and install fills it in.
    emptySceneHint->setText(currentScene && currentScene->getNumObjects() == 0
                         ? tr("This scene has no objects: add one from the Object menu.")
                         : QString());
}

// The menu's actions keep a reference to languages, so that object has to live as long as the
// actions can be triggered.
void EditorWindow::addLanguageMenu(EditorLanguage& languages)
{
    QMenu* languageMenu = actions->insertMenu("menuHelp", "menuLanguage", QT_TR_NOOP("&Language"));
    // An action group is exclusive by default: checking one language unchecks the one before it.
    auto* group = new QActionGroup(languageMenu);
    for (const QString& code : EditorLanguage::available()) {
        QAction* action = languageMenu->addAction(EditorLanguage::nativeName(code));
        action->setObjectName(QStringLiteral("Language_") + code);
        action->setCheckable(true);
        action->setChecked(code == languages.current());
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, &languages, code, group] {
            QString error;
            // Success needs nothing more here: a changed translator makes Qt send LanguageChange,
            // and changeEvent answers it with retranslate.
            if (!languages.select(code, &error)) {
                QMessageBox::critical(this, tr("Language"), error);
                // The click has already checked the new entry, so after a failure the mark is put
                // back on the language still in use.
                for (QAction* a : group->actions())
                    a->setChecked(a->objectName() == QStringLiteral("Language_") + languages.current());
            }
        });
    }
}

void EditorWindow::changeEvent(QEvent* event)
{
    tessoraWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Loads into a scene of its own and installs it only when loading worked, so a failure leaves the
// open scene as it was. It does not ask about unsaved changes; openRecent, open and
// askAboutDiskChange do that before they come here.
bool EditorWindow::openScene(const QString& path, QString* error)
{
    auto scene = std::make_unique<tsScene>();
    if (!scene->loadFile(path, error))
        return false;
    install(std::move(scene), path);
    statusBar()->showMessage(tr("Opened %1").arg(QDir::toNativeSeparators(path)));
    // Both reports read currentScene, so they have to follow install.
    reportOutOfRange();
    reportMissingFiles();
    return true;
}

namespace {

// A file named on the command line is opened before the window is shown. A
// box shown then has no window to stay in front of, and the window, shown
// after it, covers it: such a box waits for the window to be on screen.
class ShowWithWindow : public QObject
{
public:
    // Being a child of the box, the filter goes with it if the box is deleted before the window is
    // ever shown.
    ShowWithWindow(QWidget* window, QWidget* box)
        : QObject(box)
        , box(box)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            // Once only: hiding and showing the window later must not bring the box back.
            watched->removeEventFilter(this);
            // The event comes while the window is still being shown, so the box waits for the next
            // turn of the event loop. With the box as context, the timer does nothing if the box
            // is gone by then.
            QTimer::singleShot(0, box, &QWidget::show);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* box;
};

} // namespace

void EditorWindow::reportOutOfRange()
{
    // The check goes with the edit session, before the scene it reads.
    auto* check = new PanelRangeCheck(*currentScene, module, currentEditor.get());
    // The result comes by signal, possibly after the user has gone on working. As the check goes
    // with the session, a scene opened meanwhile gets no report about the one before it.
    connect(check, &PanelRangeCheck::finished, this, [this, check](const std::vector<tsOutOfRange::Entry>& entries) {
        // Not a plain delete, because the check is still in the middle of emitting this signal.
        check->deleteLater();
        if (entries.empty())
            return;
        showReport(QStringLiteral("OutOfRangeReport"), tr("Values out of range"),
                   tr("These values lie outside their valid range. They are kept as they are until you edit them."),
                   tsOutOfRange::describe(entries));
    });
}

void EditorWindow::reportMissingFiles()
{
    const std::vector<tsMissingFiles::Entry> entries = tsMissingFiles::list(*currentScene);
    if (entries.empty())
        return;
    showReport(QStringLiteral("MissingFilesReport"), tr("Files not found"),
               tr("These files of the scene are not found. The scene keeps their names; they are marked in their "
                  "tables until the files are there or you choose others."),
               tsMissingFiles::describe(entries));
}

// Shows a box that can stay open while the user works on the scene: it is not modal, nothing waits
// for its answer, and it deletes itself when closed.
void EditorWindow::showReport(const QString& objectName, const QString& title, const QString& text, const QString& details)
{
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, this);
    box->setObjectName(objectName);
    box->setInformativeText(details);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    if (isVisible())
        box->show();
    else
        new ShowWithWindow(this, box);
}

// Until the write has worked, only the file names inside the scene are touched. A failed save
// therefore leaves the title, the modified mark, the watched file and the recent files as they
// were.
bool EditorWindow::saveScene(const QString& path, QString* error)
{
    // Saved elsewhere, relative file names would name files beside the new
    // file: each is made to name the same file from there, and made back if
    // the save fails.
    const QString before = currentScene->getFilePath();
    // Folders are compared, not files: /a/x.json saved as /a/y.json keeps its relative names,
    // saved as /b/x.json it needs new ones. A scene that has no file yet has no folder to compare,
    // so it counts as elsewhere.
    const bool elsewhere = QFileInfo(path).absolutePath() != QFileInfo(before).absolutePath() || before.isEmpty();
    if (elsewhere)
        rebaseFileNames(before, path);
    QString why;
    if (!currentScene->saveFile(path, &why)) {
        if (elsewhere)
            rebaseFileNames(path, before);
        statusBar()->showMessage(tr("Not saved: %1").arg(why));
        // error may be null; the reason then shows in the status bar alone.
        if (error)
            *error = why;
        return false;
    }
    fileName = path;
    currentScene->setFilePath(path);
    currentEditor->setModified(false);
    // After Save As this is another file than before; mayReplace compares later saves with the
    // path watched here.
    fileWatcher->watch(path);
    autosave->saved(path);
    updateTitle();
    EditorRecentFiles::add(path);
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

void EditorWindow::rebaseFileNames(const QString& from, const QString& to)
{
    // Not an edit: the session takes the new names as the objects' values,
    // and the view shows them.
    for (tsObject* object : tsSceneEdit::rebaseFileNames(*currentScene, from, to))
        currentEditor->showObject(object);
    if (currentPanel)
        currentPanel->update(nullptr, nullptr);
    refreshCalls();
}

QString EditorWindow::withSceneSuffix(const QString& path)
{
    // Only a name without a suffix gets one: level becomes level.json, while level.txt and
    // level.v2 stay as typed.
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".json") : path;
}

void EditorWindow::restoreLayout()
{
    // On a first start the values are empty, and the restore calls refuse an empty state, so the
    // sizes set in the constructor stay. The keys are those closeEvent writes.
    const QSettings settings;
    restoreGeometry(settings.value(QLatin1String(geometryKey)).toByteArray());
    restoreState(settings.value(QLatin1String(stateKey)).toByteArray());
    mainSplitter->restoreState(settings.value(QLatin1String(mainSplitterKey)).toByteArray());
    rightSplitter->restoreState(settings.value(QLatin1String(rightSplitterKey)).toByteArray());
}

void EditorWindow::openRecent(const QString& path)
{
    if (maySkipChanges())
        openChosen(path);
}

// A file the user picked: opened and remembered, or the reason it was not.
void EditorWindow::openChosen(const QString& path)
{
    QString error;
    if (openScene(path, &error)) {
        EditorRecentFiles::add(path);
        // Looks for left-over changes by fileName, which openScene has just set to this path.
        offerRecovery();
        return;
    }
    // A file that is gone is dropped from the list; one that does not load
    // may be mended and stays.
    if (!QFileInfo::exists(path))
        EditorRecentFiles::remove(path);
    openFailed(error);
}

void EditorWindow::openFailed(const QString& error)
{
    statusBar()->showMessage(tr("Not opened: %1").arg(error));
    QMessageBox::critical(this, tr("Open Scene"), error);
}

// New, open, reload and recover all change scenes here. The old view goes first, then the edit
// session, then the scene, as each of them uses the next. A new session is then made on the new
// scene, and the window's parts are pointed at it.
void EditorWindow::install(std::unique_ptr<tsScene> scene, const QString& path)
{
    showView(nullptr);
    currentEditor.reset();
    currentScene = std::move(scene);
    currentEditor = std::make_unique<tsToolBasedEditor>(currentScene.get());
    tsToolBasedEditor* e = currentEditor.get();
    // These connections are not undone by hand: the session is their sender, and resetting it at
    // the next install ends them.
    connect(e, &tsToolBasedEditor::valueChanged, calls, [this](tsPropVal* value) { calls->showValue(value); });
    connect(e, &tsToolBasedEditor::objectChanged, this, &EditorWindow::refreshCalls);
    // A restored object that is not on show changes nothing in the call table.
    connect(e, &tsToolBasedEditor::objectRestored, this, [this](tsObject* o) {
        if (o == shownObject)
            refreshCalls();
    });
    connect(e, &tsToolBasedEditor::objectListChanged, this, &EditorWindow::refreshObjectList);
    connect(e, &tsToolBasedEditor::modifiedChanged, this, &EditorWindow::updateTitle);
    QUndoStack* stack = e->undoStack();
    history->setStack(stack);
    connect(stack, &QUndoStack::indexChanged, this, &EditorWindow::updateUndoActions);
    // The status bar tells how the last command went; an edit since makes
    // that old news.
    connect(stack, &QUndoStack::indexChanged, statusBar(), &QStatusBar::clearMessage);
    fileName = path;
    fileWatcher->watch(path);
    autosave->start(e, path);
    objects->setScene(currentScene.get());
    // The signals connected above tell only of later changes, so the first state of the hint, the
    // title and the actions is set by hand.
    updateEmptySceneHint();
    updateTitle();
    updateUndoActions();
    updateObjectActions();
    // select(0) needs a first object; an empty scene keeps the hint on show instead.
    if (currentScene->getNumObjects())
        select(0);
}

void EditorWindow::select(int row)
{
    selectObject(currentScene->getObject(row));
}

void EditorWindow::selectObject(tsObject* object)
{
    // Comes before showView, which deletes the panel and with it typing not yet written to the
    // scene.
    commitEdit();
    // The list does not emit selectionChanged for this, so the view is set by the next line and
    // not a second time through showSelection.
    objects->setCurrent(object);
    showView(object);
}

void EditorWindow::selectObjects(const std::vector<tsObject*>& chosen)
{
    commitEdit();
    objects->setSelected(chosen);
    // Shows what the list really selected, not chosen itself: objects that the filter leaves out
    // are missing, and the rest come in scene order. selectObject differs here, as it shows its
    // object even while the filter hides it.
    showView(objects->selectedObjects());
}

// Answers a pick made in the list, whose selection has already moved; only the view is left to
// follow.
void EditorWindow::showSelection()
{
    commitEdit();
    showView(objects->selectedObjects());
}

QListView* EditorWindow::objectList() const
{
    return objects->view();
}

QTableWidget* EditorWindow::callTable() const
{
    return calls;
}

tsCustomView* EditorWindow::panel() const
{
    // The host's generic view counts as no panel, so a caller gets either a view the module made
    // or null.
    return qobject_cast<tsGenericView*>(currentPanel) ? nullptr : currentPanel.data();
}

void EditorWindow::showView(tsObject* object)
{
    // Null turns into an empty list, which the overload below takes as nothing to show.
    showView(object ? std::vector<tsObject*>{ object } : std::vector<tsObject*>());
}

// Replaces the view. Objects of one class get the module's panel or else the generic view, objects
// of several classes the generic view of what these share, and an empty list leaves just the hint.
// It neither commits typing nor moves the list's selection; callers that need either do it first.
void EditorWindow::showView(const std::vector<tsObject*>& chosen)
{
    // Keys typed into the view that goes (an undo that shows another
    // object, say) go on to the object list, not nowhere.
    const bool hadFocus = currentPanel && currentPanel->isAncestorOf(QApplication::focusWidget());
    // Deleting the panel also clears currentPanel, so the tests further down see null when no new
    // view is made.
    delete currentPanel;
    sharedCalls.reset();
    shownObjects = chosen;
    tsObject* object = chosen.empty() ? nullptr : chosen.front();
    shownObject = object;
    // Each view sets the banner it wants; one that sets none (the generic
    // view) shows none, not the colours of the panel before it.
    setBannerColors(QColor(), QColor(), QColor());
    if (object) {
        std::vector<const tsClassInfo*> classes;
        for (const tsObject* o : chosen) {
            if (std::find(classes.begin(), classes.end(), o->getClassInfo()) == classes.end())
                classes.push_back(o->getClassInfo());
        }
        // Two Balls and a Wall give two classes here, so they take the other branch; three Balls
        // give one and share the panel of their class.
        if (classes.size() == 1) {
            currentPanel = module.create(object->getClassInfo(), this, currentEditor.get());
            // A class without a custom view gets the host's generic one.
            if (!currentPanel)
                currentPanel = new tsGenericView(object->getClassInfo(), this, currentEditor.get());
        } else {
            // The view gets a plain pointer, so the window keeps the shared class information for
            // as long as that view exists.
            sharedCalls = tsClassInfo::sharedBy(classes);
            currentPanel = new tsGenericView(sharedCalls.get(), this, currentEditor.get());
        }
    }
    emptySceneHint->setVisible(!currentPanel);
    if (currentPanel) {
        // The zoom is the window's and not the view's, so a new panel gets it anew.
        zoom->apply(currentPanel);
        panelArea->addWidget(currentPanel);
        currentPanel->showObjects(chosen);
    }
    // These read shownObjects and shownObject, so they follow the assignments above.
    refreshCalls();
    updateObjectActions();
    updateSelectionCount();
    if (hadFocus)
        objects->view()->setFocus(Qt::OtherFocusReason);
}

void EditorWindow::updateSelectionCount()
{
    const int count = int(shownObjects.size());
    selectionCount->setText(count > 1 ? tr("%n objects selected", nullptr, count) : QString());
}

// Brings the window in line after the scene's list of objects changed. What is on show stays where
// it still exists; of several objects the remaining ones stay; otherwise a neighbour is shown.
void EditorWindow::refreshObjectList()
{
    // Read before sync moves the rows. If row 1 of four goes, row 1 then holds the next object; if
    // row 3 goes, the lookup at the end is limited to row 2, the new last one.
    const int oldRow = objects->currentRow();
    objects->sync();
    updateEmptySceneHint();
    if (shownObjects.size() > 1) {
        // Those of several objects on show that are still there stay shown.
        const std::vector<tsObject*> still = selectedObjects();
        // selectedObjects returns only objects the scene still has, so equal sizes mean that none
        // of them went. Their order may have changed, which is why the list and the panel get them
        // again.
        if (still.size() == shownObjects.size()) {
            objects->setSelected(still);
            if (currentPanel)
                currentPanel->showObjects(still);
            refreshCalls();
            updateObjectActions();
            return;
        }
        // Some went, so the rest are shown as a new choice with a new view. Of a Ball and a Wall
        // whose Wall was removed, the Ball alone now gets the view of its class.
        if (!still.empty()) {
            selectObjects(still);
            return;
        }
    } else if (currentScene->indexOfObject(shownObject) >= 0) {
        // Still on show; its panel lists the objects it may refer to anew.
        objects->setCurrent(shownObject);
        if (currentPanel)
            currentPanel->update(shownObject, nullptr);
        refreshCalls();
        updateObjectActions();
        return;
    }
    // The object on show went: its neighbour takes its place.
    tsObject* neighbour = objects->objectAt(qMin(oldRow, objects->model()->rowCount() - 1));
    // The view is dropped before another object is selected, so that commitEdit in selectObject
    // finds no panel that still shows the object that went.
    showView(nullptr);
    // In a list without rows rowCount() - 1 is -1, and objectAt gives null outside the rows.
    if (neighbour)
        selectObject(neighbour);
    else
        objects->setCurrent(nullptr);
}

tsObject* EditorWindow::selectedObject() const
{
    // shownObject can outlast its place in the scene, so it counts only while the scene lists it.
    // Before the first scene is installed the answer is null.
    return currentScene && currentScene->indexOfObject(shownObject) >= 0 ? shownObject : nullptr;
}

std::vector<tsObject*> EditorWindow::selectedObjects() const
{
    std::vector<tsObject*> chosen;
    if (!currentScene)
        return chosen;
    // One walk over the scene, which also gives its order: a selection may
    // hold the whole of a large scene.
    const std::unordered_set<const tsObject*> shown(shownObjects.begin(), shownObjects.end());
    // The walk ends once all are found: for objects at 0, 1 and 4 it does not look past index 4.
    for (int i = 0; i < currentScene->getNumObjects() && chosen.size() < shown.size(); ++i) {
        if (shown.count(currentScene->getObject(i)))
            chosen.push_back(currentScene->getObject(i));
    }
    return chosen;
}

bool EditorWindow::focusNextPrevChild(bool next)
{
    // The routing answers false when the focus is on no stop of a pane; Qt's own tab order then
    // takes over.
    return keys->focusNextPrevChild(next) || tessoraWindow::focusNextPrevChild(next);
}

void EditorWindow::refreshCalls()
{
    // The calls of one object as the runtime receives them; several objects
    // have no one list of calls.
    calls->showObject(shownObjects.size() == 1 ? shownObject : nullptr);
}

void EditorWindow::updateTitle()
{
    const QString name = fileName.isEmpty() ? tr("Untitled") : QFileInfo(fileName).fileName();
    // Qt shows its modified mark in the place of [*] while the window is flagged as modified, and
    // nothing there otherwise.
    setWindowTitle(QStringLiteral("%1[*] - overlay-editor").arg(name));
    setWindowModified(currentEditor && currentEditor->isModified());
}

void EditorWindow::updateUndoActions()
{
    // Needs an open session; retranslate, which can run before there is one, checks for it first.
    const QUndoStack* stack = currentEditor->undoStack();
    QAction* undo = actions->action("actionUndo");
    QAction* redo = actions->action("actionRedo");
    undo->setEnabled(stack->canUndo());
    redo->setEnabled(stack->canRedo());
    undo->setText(stack->canUndo() ? tr("&Undo %1").arg(stack->undoText()) : tr("&Undo"));
    redo->setText(stack->canRedo() ? tr("&Redo %1").arg(stack->redoText()) : tr("&Redo"));
}

void EditorWindow::updateObjectActions()
{
    const bool any = selectedObject() != nullptr;
    // Paste is left out because it needs no selection: without one, pasteObjects adds at the end
    // of the scene.
    for (const char* name : { "actionDuplicate", "actionRemove", "actionCut", "actionCopy" })
        actions->action(name)->setEnabled(any);
    // Renaming and moving take one object.
    const bool one = any && shownObjects.size() == 1;
    actions->action("actionRename")->setEnabled(one);
    const int row = one ? currentScene->indexOfObject(shownObject) : -1;
    actions->action("actionMoveUp")->setEnabled(row > 0);
    // row is -1 unless exactly one object is selected, which disables both moves. The test of row
    // also comes first because showView calls this before the first scene is set, when
    // currentScene is null.
    actions->action("actionMoveDown")->setEnabled(row >= 0 && row < currentScene->getNumObjects() - 1);
}

void EditorWindow::undo()
{
    QUndoStack* stack = currentEditor->undoStack();
    if (!stack->canUndo())
        return;
    stack->undo();
    // After an undo the index points at the step just undone: from index 3 it goes to 2, and
    // command(2) is the third step.
    showStepObject(stack->command(stack->index()));
}

void EditorWindow::redo()
{
    QUndoStack* stack = currentEditor->undoStack();
    if (!stack->canRedo())
        return;
    stack->redo();
    // After a redo the step just done lies below the index: from 2 it goes to 3, and command(2) is
    // again the third step.
    showStepObject(stack->command(stack->index() - 1));
}

// Puts the objects of an undone or redone step on show. It gathers them by the kind of command,
// keeps those the scene has now, and changes the selection only if at least one of them is not
// shown yet.
void EditorWindow::showStepObject(const QUndoCommand* step)
{
    // The objects the step is about: each object of an edit of several, of
    // a step made of steps, of a paste and of an addition or a removal of several.
    std::unordered_set<const tsObject*> about;
    const auto take = [&about](const QUndoCommand* part) {
        if (const auto* value = dynamic_cast<const tsValueCommand*>(part)) {
            for (const tsValueCommand::Target& t : value->getTargets())
                about.insert(t.object);
        } else if (const auto* paste = dynamic_cast<const tsPasteObjectsCommand*>(part)) {
            about.insert(paste->getObjects().begin(), paste->getObjects().end());
        } else if (const auto* removal = dynamic_cast<const tsRemoveObjectCommand*>(part)) {
            about.insert(removal->getObjects().begin(), removal->getObjects().end());
        } else if (const auto* addition = dynamic_cast<const tsAddObjectCommand*>(part)) {
            about.insert(addition->getObjects().begin(), addition->getObjects().end());
        } else if (const auto* edit = dynamic_cast<const tsUndoCommand*>(part)) {
            // The general kind of step is tried last, as it names a single object where the kinds
            // before it can name several.
            about.insert(edit->getObject());
        }
    };
    // A step made of steps is judged by its direct children alone; the step itself is not asked.
    if (step && step->childCount() > 0) {
        for (int i = 0; i < step->childCount(); ++i)
            take(step->child(i));
    } else if (step) {
        take(step);
    }
    std::vector<tsObject*> present;
    // Going through the scene leaves out objects that the step took away. Undoing the addition of
    // one object leaves none present, and the view that refreshObjectList chose stays.
    for (int i = 0; i < currentScene->getNumObjects() && present.size() < about.size(); ++i) {
        if (about.count(currentScene->getObject(i)))
            present.push_back(currentScene->getObject(i));
    }
    // Objects on show already stay as they are shown, with the others.
    const std::unordered_set<const tsObject*> shown(shownObjects.begin(), shownObjects.end());
    const bool onShow = std::all_of(present.begin(), present.end(), [&](const tsObject* o) { return shown.count(o) > 0; });
    if (present.empty() || onShow)
        return;
    if (present.size() == 1)
        selectObject(present.front());
    else
        selectObjects(present);
}

void EditorWindow::fillAddMenu(QMenu* addMenu)
{
    // Filled from the open scene, since install may have put another one in place after the menu
    // was last filled.
    addMenu->clear();
    QStringList names;
    for (int i = 0; i < currentScene->getNumClasses(); ++i)
        names << QString::fromUtf8(currentScene->getClass(i)->getName());
    // Sorting loses the order of the scene's classes, so the actions below carry the class name
    // and not an index.
    names.sort();
    for (const QString& name : names)
        addMenu->addAction(name, this, command([this, name] { addObject(name.toUtf8()); }));
}

void EditorWindow::addObject(const QByteArray& className)
{
    // Null means that nothing was added, and the selection then stays. The index passed on is the
    // scene's, which can differ from the row in the list while a filter is set.
    if (tsObject* added = currentEditor->addObject(className.constData()))
        select(currentScene->indexOfObject(added));
}

void EditorWindow::duplicateObject()
{
    const std::vector<tsObject*> chosen = selectedObjects();
    if (chosen.size() == 1)
        select(currentScene->indexOfObject(currentEditor->duplicateObject(chosen.front())));
    else if (!chosen.empty())
        selectObjects(currentEditor->duplicateObjects(chosen));
}

void EditorWindow::renameObject()
{
    tsObject* object = selectedObject();
    if (!object)
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Rename Object"), tr("New name:"), QLineEdit::Normal,
                                               QString::fromUtf8(object->getName()), &ok);
    // Only Cancel ends the command here. An emptied name confirmed with OK goes on, and
    // renameObject decides whether it is allowed.
    if (!ok)
        return;
    QString error;
    if (!currentEditor->renameObject(object, name.toUtf8(), &error)) {
        statusBar()->showMessage(tr("Not renamed: %1").arg(error));
        QMessageBox::warning(this, tr("Rename Object"), error);
    }
}

void EditorWindow::removeObject()
{
    const std::vector<tsObject*> chosen = selectedObjects();
    // mayRemove asks only if objects outside the selection refer to the chosen ones; otherwise
    // they go without a question.
    if (chosen.empty() || !mayRemove(chosen, tr("Remove Object")))
        return;
    if (chosen.size() == 1)
        currentEditor->removeObject(chosen.front());
    else
        currentEditor->removeObjects(chosen, tr("Remove %n objects", nullptr, int(chosen.size())));
}

bool EditorWindow::mayRemove(const std::vector<tsObject*>& going, const QString& title)
{
    // References among the objects going go with them; those from outside
    // are found for the whole set at once.
    const std::vector<tsObject*> referring = tsSceneEdit::referrers(*currentScene, going);
    // Removing a Wall that a Ball refers to asks; removing both together asks only if a third
    // object refers to one of them.
    if (referring.empty())
        return true;
    const QString question = going.size() == 1 ? tr("%1 is referred to by %2. Remove it and clear these references?")
                                               : tr("%1 are referred to by %2. Remove them and clear these references?");
    // Both names go into one arg call, which fills the two places in a single pass. With two calls
    // in a row, an object named "%2" would itself be taken for the second place.
    const auto answer = QMessageBox::question(this, title, question.arg(namesOf(going), namesOf(referring)),
                                              QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
    return answer == QMessageBox::Yes;
}

// refused is a translated text with a place for the reason, so that Copy and Cut can each name
// themselves.
bool EditorWindow::putOnClipboard(const std::vector<tsObject*>& objects, const QString& refused)
{
    QString error;
    const QByteArray text = tsSceneFragment::write(*currentScene, { objects.begin(), objects.end() }, &error);
    // A null array marks a failed write; the clipboard then keeps what it held.
    if (text.isNull()) {
        statusBar()->showMessage(refused.arg(error));
        return false;
    }
    EditorClipboard::put(text);
    return true;
}

void EditorWindow::copyObjects()
{
    const std::vector<tsObject*> chosen = selectedObjects();
    if (!chosen.empty() && putOnClipboard(chosen, tr("Not copied: %1")))
        statusBar()->showMessage(tr("Copied %1").arg(whatIsNamed(chosen)));
}

void EditorWindow::cutObjects()
{
    const std::vector<tsObject*> chosen = selectedObjects();
    // The order of the tests matters: a cancelled question leaves the clipboard untouched, and a
    // failed write to the clipboard leaves the objects in the scene.
    if (chosen.empty() || !mayRemove(chosen, tr("Cut")) || !putOnClipboard(chosen, tr("Not cut: %1")))
        return;
    // The name is taken while the objects are still in the scene, and is used both for the step
    // and for the message.
    const QString what = whatIsNamed(chosen);
    // The second argument of tr keeps two equal English texts apart for translators: here the name
    // of the undo step, below the report that it is done.
    currentEditor->removeObjects(chosen, tr("Cut %1", "the undo step").arg(what));
    statusBar()->showMessage(tr("Cut %1", "done").arg(what));
}

void EditorWindow::pasteObjects()
{
    const std::vector<tsObject*> chosen = selectedObjects();
    // New objects go in behind the last selected one, or at the end without a selection. With the
    // objects at 1 and 3 selected out of five, chosen.back() is the one at 3 and the paste starts
    // at 4.
    const int index = chosen.empty() ? currentScene->getNumObjects() : currentScene->indexOfObject(chosen.back()) + 1;
    const QByteArray text = EditorClipboard::take();
    if (text.trimmed().isEmpty()) {
        statusBar()->showMessage(tr("Not pasted: the clipboard holds no text"));
        return;
    }
    int cleared = 0;
    QString error;
    const std::vector<tsObject*> pasted = currentEditor->pasteObjects(text, index, &cleared, &error);
    if (pasted.empty()) {
        statusBar()->showMessage(tr("Not pasted: the clipboard holds no objects of this scene's classes (%1)").arg(error));
        return;
    }
    if (pasted.size() == 1)
        selectObject(pasted.front());
    else
        selectObjects(pasted);
    // The message follows the paste because a change of the undo index clears the status bar;
    // shown earlier, it would be wiped at once.
    const QString done = tr("Pasted %1").arg(whatIsNamed(pasted));
    statusBar()->showMessage(cleared == 0 ? done
                                          : tr("%1; references to objects not in this scene were cleared: %2")
                                                .arg(done, QString::number(cleared)));
}

void EditorWindow::moveObject(int offset)
{
    // The ends of the scene are not checked here; updateObjectActions disables the move that would
    // lead past them.
    if (tsObject* object = selectedObject())
        currentEditor->moveObject(object, offset);
}

// True means that the open scene may be dropped: it has no changes, they were just saved, or the
// user gave them up. A cancelled or failed save gives false. Typing still in the panel is not seen
// here, so callers commit it first.
bool EditorWindow::maySkipChanges()
{
    if (!currentEditor->isModified())
        return true;
    const auto answer = QMessageBox::question(this, tr("Unsaved changes"),
                                              tr("The scene has unsaved changes. Save them first?"),
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return save();
    return answer == QMessageBox::Discard;
}

// Has the panel write pending typing to the scene. This has to come before the panel is replaced
// and before isModified is asked; without a panel there is nothing to write.
void EditorWindow::commitEdit()
{
    if (currentPanel)
        currentPanel->commitEdit();
}

void EditorWindow::newScene()
{
    if (!maySkipChanges())
        return;
    install(std::make_unique<tsScene>(), QString());
    statusBar()->showMessage(tr("New scene"));
}

void EditorWindow::open()
{
    if (!maySkipChanges())
        return;
    // Beside the open scene, not wherever a file dialog was used last (an
    // image folder, say).
    const QString folder = fileName.isEmpty() ? QString() : QFileInfo(fileName).absolutePath();
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Scene"), folder, tr("Scenes (*.json)"));
    // An empty path means that the dialog was cancelled.
    if (!path.isEmpty())
        openChosen(path);
}

// True only when the scene was written, since maySkipChanges lets its caller drop the scene on
// that answer.
bool EditorWindow::save()
{
    if (fileName.isEmpty())
        return saveAs();
    return saveAsked(fileName);
}

bool EditorWindow::saveAs()
{
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Save Scene As"), fileName, tr("Scenes (*.json)"));
    if (chosen.isEmpty())
        return false;
    // The dialog asked before replacing the file it was given; one that the
    // added extension names is asked about here.
    const QString path = withSceneSuffix(chosen);
    // Typing level where level.json exists gets past the dialog's own question, so it is asked
    // here. For level.json typed in full the path does not change, and there is no second
    // question.
    if (path != chosen && QFileInfo::exists(path)
        && QMessageBox::question(this, tr("Save Scene As"),
                                 tr("%1 already exists. Replace it?").arg(QDir::toNativeSeparators(path)),
                                 QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel)
               != QMessageBox::Yes)
        return false;
    return saveAsked(path);
}

// A save the user asked for: a file changed on disk is asked about first,
// a failure is told and may offer another place.
bool EditorWindow::saveAsked(const QString& path)
{
    QString error;
    // Each part runs only if the ones before it call for it: a refused replacement writes nothing
    // and reports no error, and saveFailed follows only a failed write. A true from saveFailed
    // means the scene was saved in another place.
    return mayReplace(path) && (saveScene(path, &error) || saveFailed(path, error));
}

bool EditorWindow::saveFailed(const QString& path, const QString& error)
{
    // Where the folder is the cause, the scene can still be kept elsewhere.
    if (!tsFileSaver::folderRefusesNewFiles(path)) {
        QMessageBox::critical(this, tr("Save Scene"), error);
        return false;
    }
    QMessageBox box(QMessageBox::Warning, tr("Save Scene"), error, QMessageBox::Cancel, this);
    box.setInformativeText(tr("Save the scene in another folder?"));
    QPushButton* elsewhere = box.addButton(tr("Save As..."), QMessageBox::AcceptRole);
    box.setDefaultButton(elsewhere);
    box.exec();
    // saveAs comes back through saveAsked, so another folder that refuses files leads to this box
    // again; Cancel ends the round with false.
    return box.clickedButton() == elsewhere && saveAs();
}

bool EditorWindow::mayReplace(const QString& path)
{
    // The question concerns only the file being watched. A scene without a file has an empty path
    // there, and replacing some other file is asked about in saveAs.
    if (fileWatcher->path().isEmpty() || QFileInfo(path) != QFileInfo(fileWatcher->path()) || !fileWatcher->changedOnDisk())
        return true;
    return QMessageBox::question(this, tr("Save Scene"),
                                 tr("%1 has been changed on disk since it was opened or saved here. Replace it with "
                                    "this scene?")
                                     .arg(QDir::toNativeSeparators(path)),
                                 QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel)
        == QMessageBox::Save;
}

void EditorWindow::askAboutDiskChange()
{
    // Typing not yet written is an unsaved edit that a reload would drop.
    commitEdit();
    const QString name = QDir::toNativeSeparators(fileWatcher->path());
    // Without unsaved changes a reload loses no work, so a plain yes or no is enough.
    if (!currentEditor->isModified()) {
        if (QMessageBox::question(this, tr("File Changed"),
                                  tr("%1 has been changed on disk by another program. Reload it?").arg(name),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            == QMessageBox::Yes)
            reload();
        return;
    }
    QMessageBox box(QMessageBox::Warning, tr("File Changed"),
                    tr("%1 has been changed on disk by another program, and this scene has unsaved changes.").arg(name),
                    QMessageBox::NoButton, this);
    box.setInformativeText(tr("Reload the file and lose your changes, keep your scene, or save it under another name?"));
    QPushButton* reloadButton = box.addButton(tr("Reload"), QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(tr("Keep My Scene"), QMessageBox::RejectRole);
    QPushButton* elsewhere = box.addButton(tr("Save As..."), QMessageBox::AcceptRole);
    // Enter takes the default button, and Escape the only one with the reject role; both are Keep,
    // so neither key gives up changes.
    box.setDefaultButton(keep);
    box.exec();
    // Keep matches neither branch and leaves both the scene and the file as they are.
    if (box.clickedButton() == elsewhere) {
        saveAs();
    } else if (box.clickedButton() == reloadButton
               && QMessageBox::question(this, tr("File Changed"),
                                        tr("Discard your unsaved changes and reload %1?").arg(name),
                                        QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel)
                   == QMessageBox::Discard) {
        // Asked twice because install replaces the session together with its undo steps: after the
        // reload no Undo brings the changes back.
        reload();
    }
}

void EditorWindow::reload()
{
    // A copy of the name is kept, not the pointer, since openScene destroys the old scene along
    // with its objects.
    const QByteArray shown = shownObject ? QByteArray(shownObject->getName()) : QByteArray();
    QString error;
    if (!openScene(fileName, &error)) {
        openFailed(error);
        return;
    }
    // If the file no longer has an object of that name, the first object, which install selected,
    // stays on show.
    if (const tsObject* again = shown.isEmpty() ? nullptr : currentScene->findObject(shown.constData()))
        select(currentScene->indexOfObject(again));
}

void EditorWindow::offerRecovery()
{
    const SceneAutosave::Found found = SceneAutosave::findFor(fileName);
    if (!found.isValid())
        return;
    const QString scene = fileName.isEmpty() ? tr("an untitled scene") : QDir::toNativeSeparators(fileName);
    QMessageBox box(QMessageBox::Question, tr("Recover Scene"),
                    tr("An editor that did not end normally left changes of %1, written %2.")
                        .arg(scene, QLocale().toString(found.written, QLocale::ShortFormat)),
                    QMessageBox::NoButton, this);
    box.setInformativeText(tr("Recover them (the scene is then shown modified, and saving it stays your choice), "
                              "discard them, or decide later?"));
    QPushButton* recover = box.addButton(tr("Recover"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
    box.addButton(tr("Decide Later"), QMessageBox::RejectRole);
    box.setDefaultButton(recover);
    box.exec();
    if (box.clickedButton() == discard) {
        SceneAutosave::discard(found);
        return;
    }
    // Decide Later, or closing the box, leaves the found copy where it is, neither loaded nor
    // discarded.
    if (box.clickedButton() != recover)
        return;
    // Loaded apart from the open scene, so a copy that cannot be read changes nothing in the
    // window.
    auto recovered = std::make_unique<tsScene>();
    QString error;
    if (!recovered->loadFile(found.file, &error)) {
        QMessageBox::critical(this, tr("Recover Scene"), error);
        return;
    }
    // The scene's own file, not the copy: file names in it are relative to it.
    const QString path = fileName;
    recovered->setFilePath(path);
    install(std::move(recovered), path);
    // Has to follow install, which starts the autosave for the new session.
    autosave->adopt(found);
    // The new session starts unmodified, yet the scene's file lacks the recovered changes; with
    // this mark, closing the window asks about them.
    currentEditor->setModified(true);
    statusBar()->showMessage(tr("Recovered %1").arg(QDir::toNativeSeparators(found.file)));
}

void EditorWindow::about()
{
    QMessageBox::about(this, tr("About overlay-editor"),
                       tr("overlay-editor %1\n\nA scene editor that shows the property panels of a custom-view module.")
                           .arg(QStringLiteral(KROVERLAY_VERSION)));
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    commitEdit();
    // False covers a cancelled question as well as a failed save; ignoring the event keeps the
    // window open.
    if (!maySkipChanges()) {
        event->ignore();
        return;
    }
    // The layout is written only once the window is certain to close, under the keys that
    // restoreLayout reads.
    QSettings settings;
    settings.setValue(QLatin1String(geometryKey), saveGeometry());
    settings.setValue(QLatin1String(stateKey), saveState());
    settings.setValue(QLatin1String(mainSplitterKey), mainSplitter->saveState());
    settings.setValue(QLatin1String(rightSplitterKey), rightSplitter->saveState());
    event->accept();
}

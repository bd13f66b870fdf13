// SPDX-License-Identifier: MIT
#include "EditorWindow.h"

#include "EditorLanguage.h"
#include "EditorPanes.h"
#include "EditorZoom.h"
#include "ModuleLoader.h"
#include "PanelRangeCheck.h"
#include "SceneAutosave.h"
#include "SceneFileWatcher.h"
#include "tsClassInfo.h"
#include "tsCustomView.h"
#include "tsFileSaver.h"
#include "tsGenericView.h"
#include "tsMissingFiles.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsScene.h"
#include "tsSceneEdit.h"
#include "tsTabStops.h"
#include "tsToolBasedEditor.h"
#include "tsUndoCommand.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cstring>

namespace {

const char* const recentFilesKey = "recentFiles";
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

QString objectLabel(const tsObject* o)
{
    return QStringLiteral("%1  %2").arg(QString::fromUtf8(o->getName()), QString::fromUtf8(o->getClassInfo()->getName()));
}

} // namespace

EditorWindow::EditorWindow(const ModuleLoader& module, QWidget* parent)
    : tessoraWindow(parent)
    , module(module)
    , objects(new QListWidget)
    , panelArea(new QVBoxLayout)
    , emptySceneHint(new QLabel)
    , calls(new QTableWidget(0, 2))
    , mainSplitter(new QSplitter(Qt::Horizontal))
    , rightSplitter(new QSplitter(Qt::Vertical))
{
    setWindowIcon(QIcon(QStringLiteral(":/overlay-editor/overlay-editor.svg")));
    objects->setObjectName(QStringLiteral("ObjectList"));
    // Every row is one line of text: the list lays out a large scene from
    // one row's size instead of measuring each.
    objects->setUniformItemSizes(true);
    // An item view draws no focus of its own: its frame shows where Tab is.
    objects->setStyleSheet(QStringLiteral("QListWidget { border: 1px solid palette(mid); }"
                                          "QListWidget:focus { border: 1px solid palette(highlight); }"));
    calls->setObjectName(QStringLiteral("CallTable"));
    calls->horizontalHeader()->setStretchLastSection(true);
    calls->verticalHeader()->hide();
    calls->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table shows, it takes no edits: Tab leaves it rather than walking its cells.
    calls->setTabKeyNavigation(false);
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
    statusBar();

    createMenus();
    retranslate();
    connect(objects, &QListWidget::currentRowChanged, this, &EditorWindow::select);
    new EditorPanes(this, [this] {
        const QList<QWidget*> stops = currentPanel ? tsTabStops::of(*currentPanel) : QList<QWidget*>();
        return QList<EditorPanes::Pane>{ { objects, objects }, { currentPanel, stops.value(0) }, { calls, calls } };
    });
    qApp->installEventFilter(this);
    fileWatcher = new SceneFileWatcher(this);
    connect(fileWatcher, &SceneFileWatcher::changed, this, &EditorWindow::askAboutDiskChange);
    autosave = new SceneAutosave(this);
    connect(autosave, &SceneAutosave::writeFailed, this,
            [this](const QString& error) { statusBar()->showMessage(tr("Autosave failed: %1").arg(error)); });
    install(std::make_unique<tsScene>(), QString());
}

EditorWindow::~EditorWindow()
{
    // Panels come from the module and go before the scene they show; the
    // session's steps hold objects of the scene's classes and go before it.
    delete currentPanel;
    currentEditor.reset();
    // A clean end: nothing is left to recover.
    autosave->finish();
}

void EditorWindow::createMenus()
{
    // Texts are set in retranslate(), so that a change of language renames them.
    fileMenu = menuBar()->addMenu(QString());
    newAction = fileMenu->addAction(QString(), QKeySequence::New, this, command(&EditorWindow::newScene));
    newAction->setObjectName(QStringLiteral("actionNew"));
    openAction = fileMenu->addAction(QString(), QKeySequence::Open, this, command(&EditorWindow::open));
    openAction->setObjectName(QStringLiteral("actionOpen"));
    recentMenu = fileMenu->addMenu(QString());
    recentMenu->setObjectName(QStringLiteral("menuOpenRecent"));
    connect(recentMenu, &QMenu::aboutToShow, this, &EditorWindow::fillRecentMenu);
    fileMenu->addSeparator();
    saveAction = fileMenu->addAction(QString(), QKeySequence::Save, this, command(&EditorWindow::save));
    saveAction->setObjectName(QStringLiteral("actionSave"));
    saveAsAction = fileMenu->addAction(QString(), standardKey(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
                                       this, command(&EditorWindow::saveAs));
    saveAsAction->setObjectName(QStringLiteral("actionSaveAs"));
    fileMenu->addSeparator();
    quitAction = fileMenu->addAction(QString(), standardKey(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)),
                                     this, &QWidget::close);
    quitAction->setObjectName(QStringLiteral("actionQuit"));

    editMenu = menuBar()->addMenu(QString());
    undoAction = editMenu->addAction(QString(), QKeySequence::Undo, this, command(&EditorWindow::undo));
    undoAction->setObjectName(QStringLiteral("actionUndo"));
    redoAction = editMenu->addAction(QString(), QKeySequence::Redo, this, command(&EditorWindow::redo));
    redoAction->setObjectName(QStringLiteral("actionRedo"));

    zoom = new EditorZoom(this, menuBar(), [this] { return currentPanel.data(); });

    objectMenu = menuBar()->addMenu(QString());
    addMenu = objectMenu->addMenu(QString());
    addMenu->setObjectName(QStringLiteral("menuAddObject"));
    connect(addMenu, &QMenu::aboutToShow, this, &EditorWindow::fillAddMenu);
    duplicateAction = objectMenu->addAction(QString(), this, command(&EditorWindow::duplicateObject));
    duplicateAction->setObjectName(QStringLiteral("actionDuplicate"));
    renameAction = objectMenu->addAction(QString(), QKeySequence(Qt::Key_F2), this, command(&EditorWindow::renameObject));
    renameAction->setObjectName(QStringLiteral("actionRename"));
    removeAction = objectMenu->addAction(QString(), QKeySequence::Delete, this, command(&EditorWindow::removeObject));
    removeAction->setObjectName(QStringLiteral("actionRemove"));
    // F2 and Delete edit table cells and text in the panel; there they stay
    // the panel's, and name the object only where the object list has the focus.
    for (QAction* action : { renameAction, removeAction }) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        objects->addAction(action);
    }
    objects->addAction(duplicateAction);
    objects->setContextMenuPolicy(Qt::ActionsContextMenu);

    helpMenu = menuBar()->addMenu(QString());
    aboutAction = helpMenu->addAction(QString(), this, &EditorWindow::about);
    aboutAction->setObjectName(QStringLiteral("actionAbout"));
}

void EditorWindow::retranslate()
{
    fileMenu->setTitle(tr("&File"));
    newAction->setText(tr("&New"));
    openAction->setText(tr("&Open..."));
    recentMenu->setTitle(tr("Open &Recent"));
    fillRecentMenu();
    saveAction->setText(tr("&Save"));
    saveAsAction->setText(tr("Save &As..."));
    quitAction->setText(tr("&Quit"));
    editMenu->setTitle(tr("&Edit"));
    objectMenu->setTitle(tr("&Object"));
    addMenu->setTitle(tr("&Add"));
    duplicateAction->setText(tr("&Duplicate"));
    duplicateAction->setShortcut(QKeySequence(tr("Ctrl+D")));
    renameAction->setText(tr("Re&name..."));
    removeAction->setText(tr("&Remove"));
    helpMenu->setTitle(tr("&Help"));
    aboutAction->setText(tr("&About overlay-editor"));
    if (languageMenu)
        languageMenu->setTitle(tr("&Language"));
    calls->setHorizontalHeaderLabels({ tr("Call"), tr("Values") });
    // What a screen reader announces for the two lists beside the panel.
    objects->setAccessibleName(tr("Objects"));
    objects->setAccessibleDescription(tr("The objects of the scene; the selected one is shown in the panel"));
    calls->setAccessibleName(tr("Calls"));
    calls->setAccessibleDescription(tr("The calls of the selected object and their values"));
    updateEmptySceneHint();
    if (currentEditor) {
        updateUndoActions();
        updateTitle();
    }
}

// Every object gets a view (the module's panel or the generic one), so the
// area stands empty only when there is nothing to show: then it says how to
// get something.
void EditorWindow::updateEmptySceneHint()
{
    emptySceneHint->setText(currentScene && currentScene->getNumObjects() == 0
                         ? tr("This scene has no objects: add one from the Object menu.")
                         : QString());
}

void EditorWindow::addLanguageMenu(EditorLanguage& languages)
{
    languageMenu = menuBar()->insertMenu(helpMenu->menuAction(), new QMenu(tr("&Language"), menuBar()))->menu();
    auto* group = new QActionGroup(languageMenu);
    for (const QString& code : EditorLanguage::available()) {
        QAction* action = languageMenu->addAction(EditorLanguage::nativeName(code));
        action->setObjectName(QStringLiteral("Language_") + code);
        action->setCheckable(true);
        action->setChecked(code == languages.current());
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, &languages, code, group] {
            QString error;
            if (!languages.select(code, &error)) {
                QMessageBox::critical(this, tr("Language"), error);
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

bool EditorWindow::openScene(const QString& path, QString* error)
{
    auto scene = std::make_unique<tsScene>();
    if (!scene->loadFile(path, error))
        return false;
    install(std::move(scene), path);
    statusBar()->showMessage(tr("Opened %1").arg(QDir::toNativeSeparators(path)));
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
    ShowWithWindow(QWidget* window, QWidget* box)
        : QObject(box)
        , box(box)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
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
    const std::vector<tsOutOfRange::Entry> entries = PanelRangeCheck::list(*currentScene, module);
    if (entries.empty())
        return;
    showReport(QStringLiteral("OutOfRangeReport"), tr("Values out of range"),
               tr("These values lie outside their valid range. They are kept as they are until you edit them."),
               tsOutOfRange::describe(entries));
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

bool EditorWindow::saveScene(const QString& path, QString* error)
{
    // Saved elsewhere, relative file names would name files beside the new
    // file: each is made to name the same file from there, and made back if
    // the save fails.
    const QString before = currentScene->getFilePath();
    const bool elsewhere = QFileInfo(path).absolutePath() != QFileInfo(before).absolutePath() || before.isEmpty();
    if (elsewhere)
        rebaseFileNames(before, path);
    QString why;
    if (!currentScene->saveFile(path, &why)) {
        if (elsewhere)
            rebaseFileNames(path, before);
        statusBar()->showMessage(tr("Not saved: %1").arg(why));
        if (error)
            *error = why;
        return false;
    }
    fileName = path;
    currentScene->setFilePath(path);
    currentEditor->setModified(false);
    fileWatcher->watch(path);
    autosave->saved(path);
    updateTitle();
    addRecentFile(path);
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
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".json") : path;
}

void EditorWindow::restoreLayout()
{
    const QSettings settings;
    restoreGeometry(settings.value(QLatin1String(geometryKey)).toByteArray());
    restoreState(settings.value(QLatin1String(stateKey)).toByteArray());
    mainSplitter->restoreState(settings.value(QLatin1String(mainSplitterKey)).toByteArray());
    rightSplitter->restoreState(settings.value(QLatin1String(rightSplitterKey)).toByteArray());
}

QStringList EditorWindow::recentFiles()
{
    return QSettings().value(QLatin1String(recentFilesKey)).toStringList();
}

void EditorWindow::addRecentFile(const QString& path)
{
    QStringList files = recentFiles();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    files.removeAll(absolute);
    files.prepend(absolute);
    QSettings().setValue(QLatin1String(recentFilesKey), files.mid(0, MaxRecentFiles));
}

void EditorWindow::fillRecentMenu()
{
    recentMenu->clear();
    const QStringList files = recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)), this,
                              command([this, path] { openRecent(path); }));
    }
    recentMenu->addSeparator();
    QAction* clear = recentMenu->addAction(tr("&Clear List"), this, [this] {
        QSettings().remove(QLatin1String(recentFilesKey));
        fillRecentMenu();
    });
    clear->setEnabled(!files.isEmpty());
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
        addRecentFile(path);
        offerRecovery();
        return;
    }
    // A file that is gone is dropped from the list; one that does not load
    // may be mended and stays.
    if (!QFileInfo::exists(path)) {
        QStringList files = recentFiles();
        files.removeAll(path);
        QSettings().setValue(QLatin1String(recentFilesKey), files);
    }
    openFailed(error);
}

void EditorWindow::openFailed(const QString& error)
{
    statusBar()->showMessage(tr("Not opened: %1").arg(error));
    QMessageBox::critical(this, tr("Open Scene"), error);
}

void EditorWindow::install(std::unique_ptr<tsScene> scene, const QString& path)
{
    showView(nullptr);
    currentEditor.reset();
    currentScene = std::move(scene);
    currentEditor = std::make_unique<tsToolBasedEditor>(currentScene.get());
    tsToolBasedEditor* e = currentEditor.get();
    connect(e, &tsToolBasedEditor::valueChanged, this, [this](tsPropVal* value) { refreshCall(value); });
    connect(e, &tsToolBasedEditor::objectChanged, this, &EditorWindow::refreshCalls);
    connect(e, &tsToolBasedEditor::objectRestored, this, [this](tsObject* o) {
        if (o == shownObject)
            refreshCalls();
    });
    connect(e, &tsToolBasedEditor::objectListChanged, this, &EditorWindow::refreshObjectList);
    connect(e, &tsToolBasedEditor::modifiedChanged, this, &EditorWindow::updateTitle);
    QUndoStack* stack = e->undoStack();
    connect(stack, &QUndoStack::indexChanged, this, &EditorWindow::updateUndoActions);
    // The status bar tells how the last command went; an edit since makes
    // that old news.
    connect(stack, &QUndoStack::indexChanged, statusBar(), &QStatusBar::clearMessage);
    fileName = path;
    fileWatcher->watch(path);
    autosave->start(e, path);
    listObjects();
    updateTitle();
    updateUndoActions();
    updateObjectActions();
    if (objects->count())
        objects->setCurrentRow(0);
}

void EditorWindow::select(int row)
{
    commitEdit();
    if (objects->currentRow() != row) {
        objects->setCurrentRow(row); // comes back here through currentRowChanged
        return;
    }
    showView(currentScene->getObject(row));
}

tsCustomView* EditorWindow::panel() const
{
    return qobject_cast<tsGenericView*>(currentPanel) ? nullptr : currentPanel.data();
}

void EditorWindow::showView(tsObject* object)
{
    // Keys typed into the view that goes (an undo that shows another
    // object, say) go on to the object list, not nowhere.
    const bool hadFocus = currentPanel && currentPanel->isAncestorOf(QApplication::focusWidget());
    delete currentPanel;
    shownObject = object;
    // Each view sets the banner it wants; one that sets none (the generic
    // view) shows none, not the colours of the panel before it.
    setBannerColors(QColor(), QColor(), QColor());
    if (object) {
        currentPanel = module.create(object->getClassInfo(), this, currentEditor.get());
        // A class without a custom view gets the host's generic one.
        if (!currentPanel)
            currentPanel = new tsGenericView(object->getClassInfo(), this, currentEditor.get());
    }
    emptySceneHint->setVisible(!currentPanel);
    if (currentPanel) {
        zoom->apply(currentPanel);
        panelArea->addWidget(currentPanel);
        currentPanel->update(object, nullptr);
    }
    refreshCalls();
    updateObjectActions();
    if (hadFocus)
        objects->setFocus(Qt::OtherFocusReason);
}

void EditorWindow::listObjects()
{
    {
        const QSignalBlocker blocker(objects);
        objects->clear();
    }
    listedObjects.clear();
    listedNames.clear();
    syncObjectList();
}

// A command adds, removes or renames one object (its undo the same), and
// the rows around it stay: only the rows between the unchanged head and
// tail of the list are taken or made, and only renamed rows relabelled, so
// that a change in a large scene costs the rows it touches.
void EditorWindow::syncObjectList()
{
    const QSignalBlocker blocker(objects);
    const int count = currentScene->getNumObjects();
    const int listed = int(listedObjects.size());
    int head = 0;
    while (head < count && head < listed && currentScene->getObject(head) == listedObjects[size_t(head)])
        ++head;
    int tail = 0;
    while (tail < count - head && tail < listed - head
           && currentScene->getObject(count - 1 - tail) == listedObjects[size_t(listed - 1 - tail)])
        ++tail;
    for (int row = listed - tail - 1; row >= head; --row)
        delete objects->takeItem(row);
    listedObjects.erase(listedObjects.begin() + head, listedObjects.begin() + (listed - tail));
    listedNames.erase(listedNames.begin() + head, listedNames.begin() + (listed - tail));
    for (int row = head; row < count - tail; ++row) {
        const tsObject* o = currentScene->getObject(row);
        objects->insertItem(row, objectLabel(o));
        listedObjects.insert(listedObjects.begin() + row, o);
        listedNames.insert(listedNames.begin() + row, QByteArray(o->getName()));
    }
    for (int row = 0; row < count; ++row) {
        const tsObject* o = listedObjects[size_t(row)];
        if (std::strcmp(o->getName(), listedNames[size_t(row)].constData()) != 0) {
            listedNames[size_t(row)] = o->getName();
            objects->item(row)->setText(objectLabel(o));
        }
    }
    updateEmptySceneHint();
}

void EditorWindow::refreshObjectList()
{
    const int oldRow = objects->currentRow();
    syncObjectList();
    const int shownRow = currentScene->indexOfObject(shownObject);
    if (shownRow >= 0) {
        // Still on show; its panel lists the objects it may refer to anew.
        {
            const QSignalBlocker blocker(objects);
            objects->setCurrentRow(shownRow);
        }
        if (currentPanel)
            currentPanel->update(shownObject, nullptr);
        refreshCalls();
        updateObjectActions();
        return;
    }
    // The object on show went: its neighbour takes its place.
    const int row = qMin(oldRow, objects->count() - 1);
    showView(nullptr);
    if (row >= 0)
        select(row);
}

tsObject* EditorWindow::selectedObject() const
{
    return currentScene && currentScene->indexOfObject(shownObject) >= 0 ? shownObject : nullptr;
}

bool EditorWindow::focusNextPrevChild(bool next)
{
    // Tab goes from the object list into the view on show, through the
    // view's own tab order first and then its other widgets, and on to the
    // call table; the focus chain alone would visit the table first.
    QList<QWidget*> stops{ objects };
    if (currentPanel)
        stops += tsTabStops::of(*currentPanel);
    stops.append(calls);
    if (QWidget* to = tsTabStops::next(stops, focusWidget(), next)) {
        to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return tessoraWindow::focusNextPrevChild(next);
}

void EditorWindow::refreshCalls()
{
    const int count = shownObject ? shownObject->getNumProperties() : 0;
    calls->setRowCount(count);
    for (int row = 0; row < count; ++row)
        showCall(row);
}

void EditorWindow::refreshCall(const tsPropVal* value)
{
    // A write changes one value: its row alone is shown anew, so that an
    // edit in an object of many calls (a long line strip) costs one row.
    for (int row = 0; shownObject && row < shownObject->getNumProperties(); ++row) {
        const tsProperty* p = shownObject->getProperty(row);
        for (int v = 0; v < p->getNumPropVals(); ++v) {
            if (p->getPropVal(v) == value) {
                showCall(row);
                return;
            }
        }
    }
}

void EditorWindow::showCall(int row)
{
    const tsProperty* p = shownObject->getProperty(row);
    QStringList values;
    for (int v = 0; v < p->getNumPropVals(); ++v) {
        guString text;
        const char* name = p->getPropVal(v)->getSchema()->getArgName();
        const QString value = QString::fromUtf8(p->getPropVal(v)->getValue(text));
        values << (name ? QStringLiteral("%1 = %2").arg(QLatin1String(name), value) : value);
    }
    setCallText(row, 0, QString::fromUtf8(p->getName()));
    setCallText(row, 1, values.join(QStringLiteral(", ")));
}

// The table's items stay from one refresh to the next; only a text that
// differs is set, so that the table redraws and relays out what changed.
void EditorWindow::setCallText(int row, int column, const QString& text)
{
    QTableWidgetItem* item = calls->item(row, column);
    if (!item)
        calls->setItem(row, column, new QTableWidgetItem(text));
    else if (item->text() != text)
        item->setText(text);
}

void EditorWindow::updateTitle()
{
    const QString name = fileName.isEmpty() ? tr("Untitled") : QFileInfo(fileName).fileName();
    setWindowTitle(QStringLiteral("%1[*] - overlay-editor").arg(name));
    setWindowModified(currentEditor && currentEditor->isModified());
}

void EditorWindow::updateUndoActions()
{
    const QUndoStack* stack = currentEditor->undoStack();
    undoAction->setEnabled(stack->canUndo());
    redoAction->setEnabled(stack->canRedo());
    undoAction->setText(stack->canUndo() ? tr("&Undo %1").arg(stack->undoText()) : tr("&Undo"));
    redoAction->setText(stack->canRedo() ? tr("&Redo %1").arg(stack->redoText()) : tr("&Redo"));
}

void EditorWindow::updateObjectActions()
{
    const bool any = selectedObject() != nullptr;
    duplicateAction->setEnabled(any);
    renameAction->setEnabled(any);
    removeAction->setEnabled(any);
}

void EditorWindow::undo()
{
    QUndoStack* stack = currentEditor->undoStack();
    if (!stack->canUndo())
        return;
    stack->undo();
    showStepObject(stack->command(stack->index()));
}

void EditorWindow::redo()
{
    QUndoStack* stack = currentEditor->undoStack();
    if (!stack->canRedo())
        return;
    stack->redo();
    showStepObject(stack->command(stack->index() - 1));
}

void EditorWindow::showStepObject(const QUndoCommand* step)
{
    const auto* edit = dynamic_cast<const tsUndoCommand*>(step);
    const int row = edit ? currentScene->indexOfObject(edit->getObject()) : -1;
    if (row >= 0 && edit->getObject() != shownObject)
        select(row);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A text box takes Undo and Redo for its own typing. Where it has none
    // to undo (just shown, or undone back to where it started), the keys
    // undo the scene, as everywhere else in the window.
    // In a spin box the keys always undo the scene: its own typing history
    // is not what a user means to undo once the number is in.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        auto* spin = qobject_cast<QAbstractSpinBox*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool undo = key->matches(QKeySequence::Undo);
        const bool redo = key->matches(QKeySequence::Redo);
        if (spin && isAncestorOf(spin) && (undo || redo))
            return true;
        if (box && isAncestorOf(box) && !qobject_cast<QAbstractSpinBox*>(box->parentWidget())) {
            if ((undo && !box->isUndoAvailable()) || (redo && !box->isRedoAvailable()))
                return true;
        }
    }
    // Shift+F10 asks for the context menu of the widget with the focus, as
    // the Menu key does: the keyboard's way to "Reset to default".
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier && widget && isAncestorOf(widget)) {
            const QPoint at = widget->rect().center();
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
            QCoreApplication::sendEvent(widget, &menu);
            return true;
        }
    }
    return tessoraWindow::eventFilter(watched, event);
}

void EditorWindow::fillAddMenu()
{
    addMenu->clear();
    QStringList names;
    for (int i = 0; i < currentScene->getNumClasses(); ++i)
        names << QString::fromUtf8(currentScene->getClass(i)->getName());
    names.sort();
    for (const QString& name : names)
        addMenu->addAction(name, this, command([this, name] { addObject(name.toUtf8()); }));
}

void EditorWindow::addObject(const QByteArray& className)
{
    if (tsObject* added = currentEditor->addObject(className.constData()))
        select(currentScene->indexOfObject(added));
}

void EditorWindow::duplicateObject()
{
    if (tsObject* object = selectedObject())
        select(currentScene->indexOfObject(currentEditor->duplicateObject(object)));
}

void EditorWindow::renameObject()
{
    tsObject* object = selectedObject();
    if (!object)
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Rename Object"), tr("New name:"), QLineEdit::Normal,
                                               QString::fromUtf8(object->getName()), &ok);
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
    tsObject* object = selectedObject();
    if (!object)
        return;
    const std::vector<tsObject*> referrers = tsSceneEdit::referrers(*currentScene, object);
    if (!referrers.empty()) {
        QStringList names;
        for (const tsObject* o : referrers)
            names << QString::fromUtf8(o->getName());
        const auto answer = QMessageBox::question(
            this, tr("Remove Object"),
            tr("%1 is referred to by %2. Remove it and clear these references?")
                .arg(QString::fromUtf8(object->getName()), names.join(QStringLiteral(", "))),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return;
    }
    currentEditor->removeObject(object);
}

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
    if (!path.isEmpty())
        openChosen(path);
}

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
    return box.clickedButton() == elsewhere && saveAs();
}

bool EditorWindow::mayReplace(const QString& path)
{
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
    box.setDefaultButton(keep);
    box.exec();
    if (box.clickedButton() == elsewhere) {
        saveAs();
    } else if (box.clickedButton() == reloadButton
               && QMessageBox::question(this, tr("File Changed"),
                                        tr("Discard your unsaved changes and reload %1?").arg(name),
                                        QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel)
                   == QMessageBox::Discard) {
        reload();
    }
}

void EditorWindow::reload()
{
    const QByteArray shown = shownObject ? QByteArray(shownObject->getName()) : QByteArray();
    QString error;
    if (!openScene(fileName, &error)) {
        openFailed(error);
        return;
    }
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
    if (box.clickedButton() != recover)
        return;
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
    autosave->adopt(found);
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
    if (!maySkipChanges()) {
        event->ignore();
        return;
    }
    QSettings settings;
    settings.setValue(QLatin1String(geometryKey), saveGeometry());
    settings.setValue(QLatin1String(stateKey), saveState());
    settings.setValue(QLatin1String(mainSplitterKey), mainSplitter->saveState());
    settings.setValue(QLatin1String(rightSplitterKey), rightSplitter->saveState());
    event->accept();
}

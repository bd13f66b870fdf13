// SPDX-License-Identifier: MIT
#include "EditorWindow.h"

#include "ModuleLoader.h"
#include "tsClassInfo.h"
#include "tsCustomView.h"
#include "tsGenericView.h"
#include "tsObject.h"
#include "tsOutOfRange.h"
#include "tsProperty.h"
#include "tsScene.h"
#include "tsTabStops.h"
#include "tsToolBasedEditor.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

EditorWindow::EditorWindow(const ModuleLoader& module, QWidget* parent)
    : tessoraWindow(parent)
    , module(module)
    , objects(new QListWidget)
    , panelArea(new QVBoxLayout)
    , noPanel(new QLabel(tr("No custom view for this class")))
    , calls(new QTableWidget(0, 2))
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open..."), QKeySequence::Open, this, &EditorWindow::open);
    file->addAction(tr("&Save"), QKeySequence::Save, this, &EditorWindow::save);
    file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, &EditorWindow::saveAs);
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);

    objects->setObjectName(QStringLiteral("ObjectList"));
    // An item view draws no focus of its own: its frame shows where Tab is.
    objects->setStyleSheet(QStringLiteral("QListWidget { border: 1px solid palette(mid); }"
                                          "QListWidget:focus { border: 1px solid palette(highlight); }"));
    calls->setObjectName(QStringLiteral("CallTable"));
    calls->setHorizontalHeaderLabels({ tr("Call"), tr("Values") });
    calls->horizontalHeader()->setStretchLastSection(true);
    calls->verticalHeader()->hide();
    calls->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table shows, it takes no edits: Tab leaves it rather than walking its cells.
    calls->setTabKeyNavigation(false);
    noPanel->setAlignment(Qt::AlignCenter);

    auto* panelHolder = new QWidget;
    panelArea->setContentsMargins(0, 0, 0, 0);
    panelArea->addWidget(noPanel);
    panelHolder->setLayout(panelArea);

    auto* right = new QSplitter(Qt::Vertical);
    right->addWidget(panelHolder);
    right->addWidget(calls);
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 1);
    right->setSizes({ 500, 180 });
    auto* main = new QSplitter(Qt::Horizontal);
    main->addWidget(objects);
    main->addWidget(right);
    main->setStretchFactor(1, 1);
    main->setSizes({ 220, 800 });
    setCentralWidget(main);
    resize(1100, 760);

    connect(objects, &QListWidget::currentRowChanged, this, &EditorWindow::select);
    install(std::make_unique<tsScene>(), QString());
}

EditorWindow::~EditorWindow()
{
    // Panels come from the module and go before the scene they show.
    delete currentPanel;
}

bool EditorWindow::openScene(const QString& path, QString* error)
{
    auto scene = std::make_unique<tsScene>();
    if (!scene->loadFile(path, error))
        return false;
    install(std::move(scene), path);
    reportOutOfRange();
    return true;
}

void EditorWindow::reportOutOfRange()
{
    const std::vector<tsOutOfRange::Entry> entries = tsOutOfRange::list(*currentScene);
    if (entries.empty())
        return;
    // Said once, without stopping the user: the values stay as they are.
    auto* box = new QMessageBox(QMessageBox::Information, tr("Values out of range"),
                                tr("These values lie outside their valid range. They are kept as they are until you "
                                   "edit them."),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("OutOfRangeReport"));
    box->setInformativeText(tsOutOfRange::describe(entries));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

bool EditorWindow::saveScene(const QString& path, QString* error)
{
    if (!currentScene->saveFile(path, error))
        return false;
    fileName = path;
    currentScene->setFilePath(path);
    currentEditor->setModified(false);
    updateTitle();
    return true;
}

void EditorWindow::install(std::unique_ptr<tsScene> scene, const QString& path)
{
    showPanel(nullptr);
    currentScene = std::move(scene);
    currentEditor = std::make_unique<tsToolBasedEditor>(currentScene.get());
    connect(currentEditor.get(), &tsToolBasedEditor::valueChanged, this, &EditorWindow::refreshCalls);
    connect(currentEditor.get(), &tsToolBasedEditor::objectChanged, this, &EditorWindow::refreshCalls);
    connect(currentEditor.get(), &tsToolBasedEditor::modifiedChanged, this, &EditorWindow::updateTitle);
    fileName = path;
    {
        const QSignalBlocker blocker(objects);
        objects->clear();
        for (int i = 0; i < currentScene->getNumObjects(); ++i) {
            const tsObject* o = currentScene->getObject(i);
            objects->addItem(QStringLiteral("%1  %2").arg(QString::fromUtf8(o->getName()),
                                                           QString::fromUtf8(o->getClassInfo()->getName())));
        }
    }
    updateTitle();
    if (objects->count())
        objects->setCurrentRow(0);
}

void EditorWindow::select(int row)
{
    if (objects->currentRow() != row) {
        objects->setCurrentRow(row); // comes back here through currentRowChanged
        return;
    }
    showPanel(currentScene->getObject(row));
}

tsCustomView* EditorWindow::panel() const
{
    return qobject_cast<tsGenericView*>(currentPanel) ? nullptr : currentPanel.data();
}

void EditorWindow::showPanel(tsObject* object)
{
    delete currentPanel;
    shownObject = object;
    if (object) {
        currentPanel = module.create(object->getClassInfo(), this, currentEditor.get());
        // A class without a custom view gets the host's generic one.
        if (!currentPanel)
            currentPanel = new tsGenericView(object->getClassInfo(), this, currentEditor.get());
    }
    noPanel->setVisible(!currentPanel);
    noPanel->setText(object ? tr("No custom view for this class") : QString());
    if (currentPanel) {
        panelArea->addWidget(currentPanel);
        currentPanel->update(object, nullptr);
    }
    refreshCalls();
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
    calls->setRowCount(0);
    if (!shownObject)
        return;
    calls->setRowCount(shownObject->getNumProperties());
    for (int i = 0; i < shownObject->getNumProperties(); ++i) {
        const tsProperty* p = shownObject->getProperty(i);
        QStringList values;
        for (int v = 0; v < p->getNumPropVals(); ++v) {
            guString text;
            const char* name = p->getPropVal(v)->getSchema()->getArgName();
            const QString value = QString::fromUtf8(p->getPropVal(v)->getValue(text));
            values << (name ? QStringLiteral("%1 = %2").arg(QLatin1String(name), value) : value);
        }
        calls->setItem(i, 0, new QTableWidgetItem(QString::fromUtf8(p->getName())));
        calls->setItem(i, 1, new QTableWidgetItem(values.join(QStringLiteral(", "))));
    }
}

void EditorWindow::updateTitle()
{
    const QString name = fileName.isEmpty() ? tr("Untitled") : QFileInfo(fileName).fileName();
    setWindowTitle(QStringLiteral("%1[*] - overlay-editor").arg(name));
    setWindowModified(currentEditor && currentEditor->isModified());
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

void EditorWindow::open()
{
    if (!maySkipChanges())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Scene"), QString(), tr("Scenes (*.json)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!openScene(path, &error))
        QMessageBox::critical(this, tr("Open Scene"), error);
}

bool EditorWindow::save()
{
    if (fileName.isEmpty())
        return saveAs();
    QString error;
    if (!saveScene(fileName, &error)) {
        QMessageBox::critical(this, tr("Save Scene"), error);
        return false;
    }
    return true;
}

bool EditorWindow::saveAs()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Scene As"), fileName, tr("Scenes (*.json)"));
    if (path.isEmpty())
        return false;
    QString error;
    if (!saveScene(path, &error)) {
        QMessageBox::critical(this, tr("Save Scene"), error);
        return false;
    }
    return true;
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (maySkipChanges())
        event->accept();
    else
        event->ignore();
}

// SPDX-License-Identifier: MIT
#pragma once

#include "tessoraWindow.h"
#include "tsCustomView.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class EditorActions;
class EditorCallTable;
class EditorHistory;
class EditorKeyRouting;
class EditorLanguage;
class EditorObjectList;
class EditorZoom;
class ModuleLoader;
class QLabel;
class QListView;
class QMenu;
class QSplitter;
class QTableWidget;
class QUndoCommand;
class QVBoxLayout;
class SceneAutosave;
class SceneFileWatcher;
class tsClassInfo;
class tsObject;
class tsScene;
class tsToolBasedEditor;

// The scene editor: the scene's objects on the left, the module's panel for
// the selected object on the right, and below it the object's calls as the
// runtime will receive them. Every edit can be undone; objects can be added,
// duplicated, renamed and removed. The window's layout is kept in the
// application's settings. The window composes its parts (the menus, the
// object list, the call table, the keyboard's routes) and runs the commands
// on the scene.
class EditorWindow : public tessoraWindow
{
    Q_OBJECT
public:
    explicit EditorWindow(const ModuleLoader& module, QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Replaces the open scene; a file that does not load leaves it as it was.
    bool openScene(const QString& path, QString* error);
    bool saveScene(const QString& path, QString* error);
    // Offers back the recovery file that an editor which ended without
    // cleaning up (a crash) left for the open scene, or for an untitled one:
    // Recover, Discard or Decide Later.
    void offerRecovery();
    // Gives the window the size and layout it had when last closed.
    void restoreLayout();
    // The name a scene is saved under: ".json" added when it has no extension.
    static QString withSceneSuffix(const QString& path);

    tsScene* scene() const { return currentScene.get(); }
    tsToolBasedEditor* editor() const { return currentEditor.get(); }
    // The module's panel on show, or null for a class without one.
    tsCustomView* panel() const;
    // The view on show: the module's panel, else the host's generic view.
    tsCustomView* view() const { return currentPanel; }
    QListView* objectList() const;
    QTableWidget* callTable() const;
    // Selects the object and shows its panel.
    void select(int row);
    // The objects selected in the list and shown together, in scene order:
    // what Duplicate, Remove, Cut and Copy act on.
    std::vector<tsObject*> selectedObjects() const;
    // A Language menu that switches the editor, the host and the panels to
    // one of the languages, at once.
    void addLanguageMenu(EditorLanguage& languages);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // File names in the values made to name the same files from a scene at
    // toSceneFile instead of fromSceneFile.
    void rebaseFileNames(const QString& fromSceneFile, const QString& toSceneFile);
    void openChosen(const QString& path);
    void createMenus();
    // Sets the window's own texts in the current language.
    void retranslate();
    void updateEmptySceneHint();
    void newScene();
    void open();
    void openRecent(const QString& path);
    bool save();
    bool saveAs();
    // Says why a save failed; false unless the user then saved elsewhere.
    bool saveAsked(const QString& path);
    bool saveFailed(const QString& path, const QString& error);
    void openFailed(const QString& error);
    // False when path is the open file, another program changed it since it
    // was read or saved here, and the user does not want it replaced.
    bool mayReplace(const QString& path);
    // Another program changed the open file: reload it, keep the scene or
    // save it elsewhere, as the user says.
    void askAboutDiskChange();
    // Opens the file anew, on the object that was on show where it still is.
    void reload();
    void about();
    // True when the open scene may be dropped: saved, or the user says so.
    bool maySkipChanges();
    // Ends the edit in progress in the view on show, as moving the focus away
    // would: every command that reads, writes or replaces the scene starts
    // here, so that it sees what the view shows.
    void commitEdit();
    // A command of the menus, run once the edit in progress has ended.
    template <class Result>
    std::function<void()> command(Result (EditorWindow::*run)())
    {
        return [this, run] {
            commitEdit();
            (this->*run)();
        };
    }
    std::function<void()> command(std::function<void()> run)
    {
        return [this, run] {
            commitEdit();
            run();
        };
    }
    void fillAddMenu(QMenu* menu);

    void undo();
    void redo();
    // Selects the object an undone or redone step was about, so that the
    // user sees what changed.
    void showStepObject(const QUndoCommand* step);
    void updateUndoActions();

    void addObject(const QByteArray& className);
    void duplicateObject();
    void renameObject();
    void removeObject();
    // The object on show one place up (offset -1) or down (+1) in the scene.
    void moveObject(int offset);
    // True when the objects may go: nothing else refers to them, or the
    // user agrees that those references are cleared.
    bool mayRemove(const std::vector<tsObject*>& objects, const QString& title);
    // The selection as scene text on the clipboard; Cut then removes it,
    // one step. Paste puts the clipboard's objects after the selection.
    // False, saying why with refused, for objects no scene text can keep.
    bool putOnClipboard(const std::vector<tsObject*>& objects, const QString& refused);
    void copyObjects();
    void cutObjects();
    void pasteObjects();
    tsObject* selectedObject() const;
    // Makes the object current in the list and shows its view.
    void selectObject(tsObject* object);
    // Selects the objects in the list and shows them together.
    void selectObjects(const std::vector<tsObject*>& objects);
    // The list's selection changed: its objects are shown.
    void showSelection();

    void install(std::unique_ptr<tsScene> scene, const QString& path);
    // Shows the view for the object: the module's panel for its class, else
    // the host's generic view; null shows none.
    void showView(tsObject* object);
    // Shows several objects together: the view of their class, or for
    // objects of different classes the generic view of the calls they share.
    void showView(const std::vector<tsObject*>& objects);
    // The status bar's count of the objects selected, when there are several.
    void updateSelectionCount();
    // Lists the objects anew after they changed, keeping the one on show.
    void refreshObjectList();
    // What a scene just opened holds that the user should know of before
    // editing it: values outside their range, files not on disk.
    void reportOutOfRange();
    void reportMissingFiles();
    // Shows such a list once, beside the window, without stopping the user.
    void showReport(const QString& objectName, const QString& title, const QString& text, const QString& details);
    // The call table shows the object on show anew.
    void refreshCalls();
    void updateTitle();
    void updateObjectActions();

    const ModuleLoader& module;
    std::unique_ptr<tsScene> currentScene;
    std::unique_ptr<tsToolBasedEditor> currentEditor;
    QString fileName;
    QPointer<tsCustomView> currentPanel;
    tsObject* shownObject = nullptr;
    // The objects on show together, shownObject first; one for a single one.
    std::vector<tsObject*> shownObjects;
    // The calls that objects of different classes on show share.
    std::unique_ptr<tsClassInfo> sharedCalls;
    QLabel* selectionCount = nullptr;
    EditorObjectList* objects;
    QVBoxLayout* panelArea;
    QLabel* emptySceneHint;
    EditorCallTable* calls;
    QSplitter* mainSplitter;
    QSplitter* rightSplitter;
    std::unique_ptr<EditorActions> actions;
    EditorKeyRouting* keys = nullptr;
    EditorHistory* history = nullptr;
    SceneFileWatcher* fileWatcher = nullptr;
    SceneAutosave* autosave = nullptr;
    EditorZoom* zoom = nullptr;
};

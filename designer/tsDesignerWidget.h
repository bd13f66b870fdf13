// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// One host widget as Qt Designer and QUiLoader see it: its class name, the
// header a form includes for it, and how to make one. The widget is made
// unbound; it takes its value only when a view binds it at run time.
class tsDesignerWidget : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    using Factory = QWidget* (*)(QWidget* parent);

    tsDesignerWidget(const QString& className, const QString& toolTip, Factory factory, QObject* parent);

    QString name() const override { return className; }
    QString group() const override;
    QString toolTip() const override { return tip; }
    QString whatsThis() const override { return tip; }
    QString includeFile() const override { return className + QStringLiteral(".h"); }
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QWidget* createWidget(QWidget* parent) override { return factory(parent); }
    bool isInitialized() const override { return initialized; }
    void initialize(QDesignerFormEditorInterface* core) override;

private:
    QString className;
    QString tip;
    Factory factory;
    bool initialized = false;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "designer/SilentSound.h"

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// Offers ctlThumbViewA in the widget box of a form editor. A form editor initialises the plugin
// first, and the controls it then creates are in design mode and silent; a form loaded at run
// time, which initialises nothing, gets ordinary controls.
class ThumbViewDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QDesignerCustomWidgetInterface_iid)
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit ThumbViewDesignerPlugin(QObject* parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QString domXml() const override;
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;

private:
    bool m_designing = false;
    SilentSound m_silence; // lives as long as the plugin, which a form editor keeps loaded
};

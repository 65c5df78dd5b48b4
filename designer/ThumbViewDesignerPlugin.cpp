// SPDX-License-Identifier: MIT
#include "designer/ThumbViewDesignerPlugin.h"

#include "control/ctlThumbViewA.h"

#include <QIcon>

ThumbViewDesignerPlugin::ThumbViewDesignerPlugin(QObject* parent) : QObject(parent) {}

QString ThumbViewDesignerPlugin::name() const { return QStringLiteral("ctlThumbViewA"); }
QString ThumbViewDesignerPlugin::group() const { return QStringLiteral("VUEKIT07"); }

QString ThumbViewDesignerPlugin::toolTip() const { return QStringLiteral("Thumbnail browser"); }

QString ThumbViewDesignerPlugin::whatsThis() const
{
    return QStringLiteral("Shows the pictures of the folder named in Path as pages of 25 thumbnails, with "
                          "page navigation, Files, Basket and Bookmarks lists, a magnifier and a slide show.");
}

QString ThumbViewDesignerPlugin::includeFile() const { return QStringLiteral("control/ctlThumbViewA.h"); }
QIcon ThumbViewDesignerPlugin::icon() const { return QIcon(ctlThumbViewA::toolboxPicture()); }
bool ThumbViewDesignerPlugin::isContainer() const { return false; }

// A control dropped on a form takes the design size of the control (13545 x 10830 twips) and the
// tab height of a new instance. The tab height goes into the form, so that the control a form
// builds at run time, which runs no InitProperties, has it too.
QString ThumbViewDesignerPlugin::domXml() const
{
    return QStringLiteral(R"(<ui language="c++">
 <widget class="ctlThumbViewA" name="ctlThumbViewA1">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>903</width><height>722</height></rect>
  </property>
  <property name="TabHeight">
   <number>300</number>
  </property>
 </widget>
</ui>
)");
}

// At run time (a form loader builds the form) the control is made as uic's code makes it, so that
// an error of the form's Path is reported by signal and the form's setup goes on.
QWidget* ThumbViewDesignerPlugin::createWidget(QWidget* parent)
{
    ctlThumbViewA* control = nullptr;
    if (m_designing) {
        vk::Services services;
        services.sound = &m_silence;
        control = new ctlThumbViewA(services, parent);
    } else {
        control = new ctlThumbViewA(parent);
    }
    control->InitProperties();
    control->setDesignMode(m_designing);
    return control;
}

bool ThumbViewDesignerPlugin::isInitialized() const { return m_designing; }

void ThumbViewDesignerPlugin::initialize(QDesignerFormEditorInterface* core) { m_designing = core != nullptr; }

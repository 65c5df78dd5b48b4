// SPDX-License-Identifier: MIT
#include "control/ctlThumbViewA.h"
#include "platform/PropertyBag.h"
#include "tests/support/EventLog.h"
#include "tests/support/PictureFolder.h"

#include <QIcon>
#include <QImage>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QRect>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <gtest/gtest.h>
#include <map>

using vk::test::EventLog;
using vk::test::PictureFolder;

namespace {

// The plugin as a form editor loads it: from its file, through its interface. It stays loaded
// for the rest of the run, as a form editor keeps it.
QDesignerCustomWidgetInterface* plugin()
{
    static QPluginLoader loader(QStringLiteral(VUEKIT07_DESIGNER_PLUGIN));
    QObject* root = loader.instance();
    EXPECT_NE(root, nullptr) << qPrintable(loader.errorString());
    return qobject_cast<QDesignerCustomWidgetInterface*>(root);
}

// The plugin only notes that a form editor initialised it and never calls into the editor,
// so an address stands in for the editor's core.
QDesignerFormEditorInterface* formEditorStandIn()
{
    static int core;
    return reinterpret_cast<QDesignerFormEditorInterface*>(&core);
}

// The values of the "<property>" elements of the widget that domXml describes, by name: the
// texts inside each, joined by commas ("0,0,903,722" for a rectangle).
std::map<QString, QString> domProperties(const QString& xml, QString& widgetClass)
{
    std::map<QString, QString> properties;
    QXmlStreamReader reader(xml);
    QString property;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("widget"))
            widgetClass = reader.attributes().value(QLatin1String("class")).toString();
        else if (reader.isStartElement() && reader.name() == QLatin1String("property"))
            property = reader.attributes().value(QLatin1String("name")).toString();
        else if (reader.isEndElement() && reader.name() == QLatin1String("property"))
            property.clear();
        else if (reader.isCharacters() && !reader.isWhitespace() && !property.isEmpty()) {
            QString& value = properties[property];
            if (!value.isEmpty())
                value += u',';
            value += reader.text();
        }
    }
    EXPECT_FALSE(reader.hasError()) << qPrintable(reader.errorString());
    return properties;
}

TEST(DesignerPlugin, OffersTheControlInTheVuekitGroupWithTheToolboxPicture)
{
    QDesignerCustomWidgetInterface* p = plugin();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name(), QStringLiteral("ctlThumbViewA"));
    EXPECT_EQ(p->group(), QStringLiteral("VUEKIT07"));
    EXPECT_EQ(p->includeFile(), QStringLiteral("control/ctlThumbViewA.h"));
    EXPECT_FALSE(p->isContainer());
    EXPECT_FALSE(p->toolTip().isEmpty());
    EXPECT_FALSE(p->whatsThis().isEmpty());

    const QImage bitmap(QStringLiteral(":/vuekit07/bitmaps/30000.bmp"));
    ASSERT_EQ(bitmap.size(), QSize(16, 15));
    const QImage icon = p->icon().pixmap(bitmap.size()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(icon, bitmap.convertToFormat(QImage::Format_RGB32));
}

TEST(DesignerPlugin, ADroppedControlTakesTheSizeAndTabHeightOfANewInstance)
{
    QDesignerCustomWidgetInterface* p = plugin();
    ASSERT_NE(p, nullptr);
    QString widgetClass;
    const std::map<QString, QString> properties = domProperties(p->domXml(), widgetClass);
    EXPECT_EQ(widgetClass, p->name());

    QWidget form;
    auto* control = qobject_cast<ctlThumbViewA*>(p->createWidget(&form));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), &form);
    const QRect r = control->geometry();
    EXPECT_EQ(properties.at(QStringLiteral("geometry")), QStringLiteral("0,0,%1,%2").arg(r.width()).arg(r.height()));
    EXPECT_EQ(properties.at(QStringLiteral("TabHeight")), QString::number(control->TabHeight()));
    EXPECT_EQ(control->TabHeight(), 300) << "a new instance";
}

// A form editor lets the user set Path: that only stores the folder. A form loaded at run time
// builds an ordinary control, which reads the folder at once.
TEST(DesignerPlugin, OnlyAControlOnAFormBeingDesignedLeavesTheFolderUnread)
{
    QDesignerCustomWidgetInterface* p = plugin();
    ASSERT_NE(p, nullptr);
    PictureFolder folder;
    folder.addJpeg(QStringLiteral("a.jpg"));
    QWidget form;

    auto* atRunTime = qobject_cast<ctlThumbViewA*>(p->createWidget(&form));
    ASSERT_NE(atRunTime, nullptr);
    EXPECT_FALSE(atRunTime->designMode());
    ASSERT_TRUE(atRunTime->setProperty("Path", folder.path()));
    EXPECT_EQ(atRunTime->Count().toInt(), 1);

    p->initialize(formEditorStandIn());
    EXPECT_TRUE(p->isInitialized());
    auto* designed = qobject_cast<ctlThumbViewA*>(p->createWidget(&form));
    ASSERT_NE(designed, nullptr);
    EXPECT_TRUE(designed->designMode());
    form.show();
    EventLog log(*designed);
    ASSERT_TRUE(designed->setProperty("Path", folder.filePath(QStringLiteral("missing"))))
        << "no error for a folder that is not there";
    ASSERT_TRUE(designed->setProperty("Path", folder.path()));
    EXPECT_EQ(designed->Path(), folder.path());
    EXPECT_EQ(designed->Count().toInt(), 0);
    EXPECT_EQ(log.entries, QStringList(2, QStringLiteral("PropertyChanged:Path"))) << "the form is marked changed";

    // The methods still work: the control shows the folder when asked to.
    designed->GetPathAndDisplay();
    EXPECT_EQ(designed->Count().toInt(), 1);
    ASSERT_TRUE(designed->GetFileFromPicArray(1));
    EXPECT_EQ(designed->GetFileFromPicArray(1)->Name(), QStringLiteral("a.jpg"));
}

// The property editor offers the stored settings it can edit, each of a type it edits; the
// free Variant values, the scan's results and the list views stay out of it.
TEST(DesignerPlugin, ThePropertyEditorOffersTheStoredSettings)
{
    const QStringList designable = {"Path", "Sounds", "HoverSelection", "TabFiles", "TabBasket", "TabBookmarks",
                                    "MenuThumbnail", "Zoom", "TabThumbnailsCaption", "TabFilesCaption",
                                    "TabBasketCaption", "TabBookmarksCaption", "TabHeight", "SlideShowMode"};
    const QStringList hidden = {"Value", "Parameter1", "Parameter2", "Count", "Pages", "FilesListviewObject",
                                "BasketListviewObject", "BookmarksListviewObject"};
    QDesignerCustomWidgetInterface* p = plugin();
    ASSERT_NE(p, nullptr);
    QWidget form;
    auto* control = qobject_cast<ctlThumbViewA*>(p->createWidget(&form));
    ASSERT_NE(control, nullptr);
    const QMetaObject* meta = control->metaObject();
    ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), designable.size() + hidden.size())
        << "every property of the control is listed here";

    for (const QString& name : hidden) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(qPrintable(name)));
        ASSERT_TRUE(property.isValid()) << qPrintable(name);
        EXPECT_FALSE(property.isDesignable()) << qPrintable(name);
    }
    // Each setting the editor can set is saved: two different values both come back through the
    // host's store.
    control->setDesignMode(true);
    for (int round = 0; round < 2; ++round) {
        for (const QString& name : designable) {
            const QMetaProperty property = meta->property(meta->indexOfProperty(qPrintable(name)));
            ASSERT_TRUE(property.isValid()) << qPrintable(name);
            EXPECT_TRUE(property.isDesignable()) << qPrintable(name);
            QVariant edited;
            switch (property.metaType().id()) {
            case QMetaType::Bool: edited = round == 0; break;
            case QMetaType::Int: edited = 100 + round; break;
            case QMetaType::QString: edited = name + QString::number(round); break;
            default: FAIL() << qPrintable(name) << " is of a type the editor cannot edit: " << property.typeName();
            }
            EXPECT_TRUE(property.write(control, edited)) << qPrintable(name);
        }
        vk::MemoryPropertyBag store;
        control->WriteProperties(store);
        ctlThumbViewA loaded;
        loaded.ReadProperties(store);
        for (const QString& name : designable)
            EXPECT_EQ(loaded.property(qPrintable(name)), control->property(qPrintable(name))) << qPrintable(name);
    }
}

} // namespace

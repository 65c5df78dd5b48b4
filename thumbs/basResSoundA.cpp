// SPDX-License-Identifier: MIT
#include "thumbs/basResSoundA.h"

#include "platform/Services.h"

#include <QFile>

namespace vk {

void PlayResSound(SoundService& player, qint32 id)
{
    // The sound data is read for each play, as resources are taken per use.
    QFile resource(QStringLiteral(":/vuekit07/wave/%1.wav").arg(id));
    if (!resource.open(QIODevice::ReadOnly))
        return;
    player.play(resource.readAll());
}

} // namespace vk

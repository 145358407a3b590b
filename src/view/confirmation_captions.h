// The confirmation pictures beside a chosen cell carry their Japanese words.
// For another language the words are wiped with the picture's own face and
// the translated caption and hint written where they stood.
#pragma once

#include <QImage>
#include <string>

namespace sorvane {

// `picture`: the confirmation `name` ("BFmi" …) as the battle art draws it.
QImage recaptionedConfirmation(const QImage& picture, const std::string& name);

}  // namespace sorvane

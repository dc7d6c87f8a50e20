#pragma once

#include "media/text/SmartTextField.h"

namespace media {

/// A number that waits a moment after coming on the stage and then counts up from 0 in about a second. It is centred
/// on its position until `alignTo` says otherwise.
class LiveSmartTextField : public SmartTextField {
public:
    LiveSmartTextField(double count, std::string prefix, std::string suffix, std::string_view style);

    /// Fills the number with zeros on the left to this many characters.
    void extend(int characters);

private:
    void countFrame();
    void showValue();

    std::string _prefix;
    std::string _suffix;
    double _target;
    double _value = 0;
    int _waitingFrames;
    int _characters = 0;
    base::Connection _frames;
};

} // namespace media

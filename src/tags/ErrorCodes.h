#pragma once

/// The first argument of the ShowError signals; it selects the words put before the text.
enum ErrorCode : int {
    errOther = 0,
    errDuplicateKey = 1,
    errDuplicateKeyOnLink = 2,
    errTagLinked = 3,
    errTagUnchecked = 4,
};

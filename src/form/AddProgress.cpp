/*
 * Picks what one tick of the progress timer does; the checks run in order of precedence, so the
 * time limit beats the rest.
 */
#include "form/AddProgress.h"

BatchStep batchStep(const AddToDbBatch &batch, bool canArrive, double waitedSeconds)
{
    const bool pending = !batch.ListAddTags.isEmpty();
    if (pending && waitedSeconds >= kBatchLimitSeconds)
        return BatchStep::GiveUp;
    if (batch.countAddTags == 0)
        return BatchStep::Prepare;
    if (pending || !canArrive)
        return BatchStep::Progress;
    return batch.someUnsent ? BatchStep::Fail : BatchStep::Succeed;
}

// The texts of the Attachments page of the entry sheet.
#include "entryedit/EntryAttachmentsIds.h"
#include "res/strings/KiroStrings.h"

namespace {

const AfxStringEntry kAttachmentStrings[] = {
    {IDS_ATTACHMENT_NOT_FOUND, "Count not find the attachment file."},
};

const KiroStringArea g_entryAttachmentsStringArea(kAttachmentStrings);

} // namespace

// Creates the command object of every feature on a host; each one gives its
// commands their handlers and lives as long as the host's window.
#pragma once

namespace corvel {

class BrowserCommands;
class DiskWatch;
class DocumentCommands;
class ElementCommands;
class FeatureHost;
class MailtoCommands;
class FrameCommands;
class MarkupCommands;
class PageCheckCommands;
class PreviewCommands;
class PrintCommands;
class RecoveryCommands;
class SearchCommands;
class SpellerCommands;
class TableCommands;
class TemplateCommands;

struct Features {
    DocumentCommands* documents;
    MarkupCommands* markup;
    SearchCommands* search;
    ElementCommands* elements;
    TableCommands* tables;
    TemplateCommands* templates;
    PrintCommands* printing;
    BrowserCommands* browser;
    MailtoCommands* mailto;
    FrameCommands* frames;
    DiskWatch* diskWatch;
    RecoveryCommands* recovery;
    SpellerCommands* spellers;
    PageCheckCommands* pageCheck;
    PreviewCommands* preview;
};

Features InstallFeatures(FeatureHost& host);

} // namespace corvel

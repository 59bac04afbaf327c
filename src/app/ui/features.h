// Creates the command object of every feature on a host; each one gives its
// commands their handlers and lives as long as the host's window.
#pragma once

namespace corvel {

class DocumentCommands;
class ElementCommands;
class FeatureHost;
class FrameCommands;
class MarkupCommands;
class SearchCommands;
class TableCommands;

struct Features {
    DocumentCommands* documents;
    MarkupCommands* markup;
    SearchCommands* search;
    ElementCommands* elements;
    TableCommands* tables;
    FrameCommands* frames;
};

Features InstallFeatures(FeatureHost& host);

} // namespace corvel

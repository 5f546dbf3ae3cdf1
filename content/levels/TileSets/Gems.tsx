<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="Gems" tilewidth="152" tileheight="138" tilecount="6" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0"><image width="152" height="138" source="../../gems/blue.svg"/></tile>
 <tile id="1"><image width="152" height="138" source="../../gems/green.svg"/></tile>
 <tile id="2"><image width="152" height="138" source="../../gems/pink.svg"/></tile>
 <tile id="3"><image width="152" height="138" source="../../gems/red.svg"/></tile>
 <tile id="4"><image width="152" height="138" source="../../gems/white.svg"/></tile>
 <tile id="5"><image width="152" height="138" source="../../gems/yellow.svg"/></tile>
</tileset>
